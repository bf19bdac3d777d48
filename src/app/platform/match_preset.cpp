#include "app/platform/match_preset.h"

#include "menu/main_menu.h"
#include "menu/menu_modes.h"

namespace app {

void ApplyMatchPreset(const MatchPreset& p) {
  MainMenu::ResetMatchSettings();
  // As the menu's mode choice sets them.
  MainMenu::practiceMode = p.mode == menu::kPracticeMode;
  MainMenu::CompleteMatch = p.mode == menu::kCompleteMatchMode;
  MainMenu::modeValueToCheck = p.mode;
  MainMenu::oversValueToCheck = p.overs;
  MainMenu::difficultyValueToCheck = p.difficulty;
  MainMenu::battingValueToCheck = p.batting;
}

}  // namespace app
