/*
 * Resets the class-wide state, then copies the preset into MainMenu's static fields; the reset
 * comes first so that it cannot undo the values written after it.
 */
#include "app/platform/match_preset.h"

#include "match/class_wide_state.h"
#include "menu/main_menu.h"
#include "menu/menu_modes.h"

namespace app {

void ApplyMatchPreset(const MatchPreset& p) {
  ResetClassWideState();
  // As the menu's mode choice sets them.
  MainMenu::practiceMode = p.mode == menu::kPracticeMode;
  MainMenu::CompleteMatch = p.mode == menu::kCompleteMatchMode;
  MainMenu::modeValueToCheck = p.mode;
  MainMenu::oversValueToCheck = p.overs;
  MainMenu::difficultyValueToCheck = p.difficulty;
  MainMenu::battingValueToCheck = p.batting;
}

}  // namespace app
