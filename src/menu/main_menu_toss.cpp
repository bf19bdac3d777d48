/*
 * Draws the toss and leads to the match load. A loss shows its dialog for TossDurationTime seconds
 * and then starts the load with the player bowling; a win shows its own dialog as long, then opens
 * the WinToss panel.
 */
#include "engine/object.h"
#include "engine/runtime.h"
#include "menu/main_menu.h"
#include "menu/menu_services.h"

using engine::Show;

namespace {
// Draws of [0, 100) below this lose the toss.
constexpr int kTossLostBelow = 50;
}  // namespace

void MainMenu::TossWinLose() {
  // The draw is 0 to 99: 49 loses, 50 wins.
  TossVal = engine::random().Range(0, 100);
  if (TossVal < kTossLostBelow) {
    Show(TossMenu, false);
    Show(LossTossDialog, true);
    StartCoroutine(TossLost());
  } else {
    Show(WinTossDialog, true);
    Show(TossMenu, false);
    StartCoroutine(TossWon());
  }
}

// The opponent chooses to bat, so the player bowls.
engine::Coroutine MainMenu::TossLost() {
  menu::RecordEvent("Loss_Toss", "Toss_Menu");
  co_await engine::WaitForSeconds{TossDurationTime};
  Show(LossTossDialog, false);
  ChooseBalling();
  Show(LoadingScreen, true);
}

// Starts no load itself; that waits for ChooseBatting or ChooseBalling.
engine::Coroutine MainMenu::TossWon() {
  menu::RecordEvent("Toss_Win", "Toss_Menu");
  co_await engine::WaitForSeconds{TossDurationTime};
  Show(WinTossDialog, false);
  Show(WinToss, true);
}
