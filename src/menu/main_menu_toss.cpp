#include "engine/runtime.h"
#include "menu/main_menu.h"
#include "menu/menu_panels.h"
#include "menu/menu_services.h"

using menu::SetShown;

namespace {
// Draws of [0, 100) below this lose the toss.
constexpr int kTossLostBelow = 50;
}  // namespace

void MainMenu::TossWinLose() {
  TossVal = engine::random().Range(0, 100);
  if (TossVal < kTossLostBelow) {
    SetShown(TossMenu, false);
    SetShown(LossTossDialog, true);
    StartCoroutine(TossLost());
  } else {
    SetShown(WinTossDialog, true);
    SetShown(TossMenu, false);
    StartCoroutine(TossWon());
  }
}

// The opponent chooses to bat, so the player bowls.
engine::Coroutine MainMenu::TossLost() {
  menu::RecordEvent("Loss_Toss", "Toss_Menu");
  co_await engine::WaitForSeconds{TossDurationTime};
  SetShown(LossTossDialog, false);
  ChooseBalling();
  SetShown(LoadingScreen, true);
}

engine::Coroutine MainMenu::TossWon() {
  menu::RecordEvent("Toss_Win", "Toss_Menu");
  co_await engine::WaitForSeconds{TossDurationTime};
  SetShown(WinTossDialog, false);
  SetShown(WinToss, true);
}
