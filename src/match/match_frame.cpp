// The per-frame supervisor: running, the computer batsman, the score texts and
// the end of the innings.
#include <string>

#include "batting/bat_controller.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"

void GameManager::Update() {
  // next: the running step (RunningStep) while singleRun is set
  // Practice has no computer batting, no texts and no innings end.
  if (MainMenu::practiceMode) return;
  if (!MainMenu::battingValueToCheck && BatControllerScript::instance)
    BatControllerScript::instance->BattingAutomatic();
  if (overToShow)
    overToShow->text = "Overs: " + std::to_string(overs) + "." + std::to_string(BallInOver);
  totalRuns();
  // next: target check (targetToSet while no target is set and Wickets >= 1 or overs reached)
  //       and innings end (GamePlayStop when Wickets >= 1, overs reached or runs >= TargetScore)
}
