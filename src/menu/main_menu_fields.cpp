/*
 * Ties text names to MainMenu's members, so that data can fill its fields and call its operations
 * by name. Fields covers the panels, texts, lists and numbers the menu works on, and Methods
 * covers the operations. The names are plain strings, so renaming a member leaves its string as it
 * was, and data written with the old name goes on matching.
 */
#include "engine/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/main_menu.h"

void MainMenu::Fields(engine::FieldSet<MainMenu>& f) {
  f.Required("TossMenu", &MainMenu::TossMenu);
  f.Required("CountryselectionMenu", &MainMenu::CountryselectionMenu);
  f.Required("WinTossDialog", &MainMenu::WinTossDialog);
  f.Required("LossTossDialog", &MainMenu::LossTossDialog);
  f.Required("WinToss", &MainMenu::WinToss);
  f.Required("LoadingScreen", &MainMenu::LoadingScreen);
  f.Required("battingMenu", &MainMenu::battingMenu);
  f.Required("BallingMenu", &MainMenu::BallingMenu);
  // The three indicator lists run parallel: ShowDifficultyLevel lights the entry at the same
  // index, the level, in each of them.
  f.Required("DifficultyModes", &MainMenu::DifficultyModes);
  f.Required("BattingMenuDifficultyMode", &MainMenu::BattingMenuDifficultyMode);
  f.Required("BallingMenuDifficultyMode", &MainMenu::BallingMenuDifficultyMode);
  // OversToShow writes through these three texts without a null check, so it relies on them being
  // set.
  f.Required("OversText", &MainMenu::OversText);
  f.Required("battingMenuOversText", &MainMenu::battingMenuOversText);
  f.Required("BallingMenuOverText", &MainMenu::BallingMenuOverText);
  f("DifficultyLevel", &MainMenu::DifficultyLevel);
  f("oversInMatchValue", &MainMenu::oversInMatchValue);
  // TossWinLose overwrites TossVal with its draw, so a value set here does not decide the toss.
  f("TossVal", &MainMenu::TossVal);
  f("TossDurationTime", &MainMenu::TossDurationTime);
  f.Required("ButtonClick", &MainMenu::ButtonClick);
  f.Required("LoadingProgressBar", &MainMenu::LoadingProgressBar);
}

// The strings repeat the members' spelling exactly, odd ones such as NextDificultyValue included.
void MainMenu::Methods(engine::MethodSet<MainMenu>& m) {
  m("GameModes", &MainMenu::GameModes);
  m("OversToShow", &MainMenu::OversToShow);
  m("NextOverValue", &MainMenu::NextOverValue);
  m("PreviousOverValue", &MainMenu::PreviousOverValue);
  m("NextDificultyValue", &MainMenu::NextDificultyValue);
  m("PreviousDificultyValue", &MainMenu::PreviousDificultyValue);
  m("ShowDifficultyLevel", &MainMenu::ShowDifficultyLevel);
  m("SelectionModePlay", &MainMenu::SelectionModePlay);
  m("TossWinLose", &MainMenu::TossWinLose);
  m("ChooseBatting", &MainMenu::ChooseBatting);
  m("ChooseBalling", &MainMenu::ChooseBalling);
  m("SetCompleteMatch", &MainMenu::SetCompleteMatch);
  m("SetVolume", &MainMenu::SetVolume);
  m("Play", &MainMenu::Play);
  m("buttonPlaySound", &MainMenu::buttonPlaySound);
  m("QuitGame", &MainMenu::QuitGame);
  m("exitnobtn", &MainMenu::exitnobtn);
  m("extbtn", &MainMenu::extbtn);
  m("moreaps", &MainMenu::moreaps);
  m("rateus", &MainMenu::rateus);
}
