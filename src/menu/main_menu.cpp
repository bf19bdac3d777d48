#include "menu/main_menu.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "match/class_wide_state.h"
#include "menu/menu_modes.h"
#include "menu/menu_services.h"

using engine::Show;
using menu::RecordEvent;

// Before the menu's first frame. The difficulty the panels show is left alone:
// the setting stays easy until a difficulty is chosen. With the settings go the
// flags the last match left: the next one starts as a fresh program's would.
void MainMenu::Start() {
  engine::time().timeScale = 1;
  ResetClassWideState();
}

void MainMenu::GameModes(int ModeVal) {
  practiceMode = ModeVal == menu::kPracticeMode;
  CompleteMatch = ModeVal == menu::kCompleteMatchMode;
  modeValueToCheck = ModeVal;
  oversInMatchValue = 0;
  OversToShow();
}

void MainMenu::SelectionModePlay() {
  Show(CountryselectionMenu, false);
  if (modeValueToCheck == menu::kChaseMode) {
    Show(battingMenu, true);
  } else if (modeValueToCheck == menu::kDefendMode) {
    Show(BallingMenu, true);
  } else {
    Show(TossMenu, true);
  }
}

// A complete match must keep CompleteMatch: cleared, its first innings would
// never end. So in mode 5 the toggle holds it set; elsewhere it toggles.
void MainMenu::SetCompleteMatch() {
  if (modeValueToCheck == menu::kCompleteMatchMode) {
    CompleteMatch = true;
    return;
  }
  CompleteMatch = !CompleteMatch;
}

void MainMenu::SetVolume(float Volume) {
  engine::rt().services().audio.mixer().SetFloat("Volume", Volume);
}

void MainMenu::Play() {
  RecordEvent("OnPlay", "MainMenu");
}

void MainMenu::buttonPlaySound() {
  ButtonClick->Play();
}

void MainMenu::QuitGame() {
  RecordEvent("OnExit", "Yes");
  engine::rt().Quit();
}

void MainMenu::exitnobtn() {
  RecordEvent("OnExit", "No");
}

void MainMenu::extbtn() {
  RecordEvent("OnExit", "MainMenu");
}

void MainMenu::moreaps() {
  RecordEvent("MainMenu", "More");
  menu::StoreLinks().ShowMoreGames();
}

void MainMenu::rateus() {
  RecordEvent("MainMenu", "RateUS");
  menu::StoreLinks().OpenRatingPage();
}
