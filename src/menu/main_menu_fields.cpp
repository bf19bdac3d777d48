#include "engine/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menu/main_menu.h"

void MainMenu::Fields(engine::FieldSet<MainMenu>& f) {
  f("TossMenu", &MainMenu::TossMenu);
  f("CountryselectionMenu", &MainMenu::CountryselectionMenu);
  f("WinTossDialog", &MainMenu::WinTossDialog);
  f("LossTossDialog", &MainMenu::LossTossDialog);
  f("WinToss", &MainMenu::WinToss);
  f("LoadingScreen", &MainMenu::LoadingScreen);
  f("battingMenu", &MainMenu::battingMenu);
  f("BallingMenu", &MainMenu::BallingMenu);
  f("DifficultyModes", &MainMenu::DifficultyModes);
  f("BattingMenuDifficultyMode", &MainMenu::BattingMenuDifficultyMode);
  f("BallingMenuDifficultyMode", &MainMenu::BallingMenuDifficultyMode);
  f("OversText", &MainMenu::OversText);
  f("battingMenuOversText", &MainMenu::battingMenuOversText);
  f("BallingMenuOverText", &MainMenu::BallingMenuOverText);
  f("DifficultyLevel", &MainMenu::DifficultyLevel);
  f("oversInMatchValue", &MainMenu::oversInMatchValue);
  f("TossVal", &MainMenu::TossVal);
  f("TossDurationTime", &MainMenu::TossDurationTime);
  f("ButtonClick", &MainMenu::ButtonClick);
  f("LoadingProgressBar", &MainMenu::LoadingProgressBar);
}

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
