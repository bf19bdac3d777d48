#include "app/platform/match_preset.h"

#include "menu/main_menu.h"

namespace app {

void ApplyMatchPreset(const MatchPreset& p) {
  MainMenu::ResetMatchSettings();
  // As the menu's mode choice sets them.
  MainMenu::practiceMode = p.mode == 0;
  MainMenu::CompleteMatch = p.mode == 5;
  MainMenu::modeValueToCheck = p.mode;
  MainMenu::oversValueToCheck = p.overs;
  MainMenu::difficultyValueToCheck = p.difficulty;
  MainMenu::battingValueToCheck = p.batting;
}

}  // namespace app
