// The per-frame supervisor: running, the computer batsman, the score texts and
// the end of the innings.
#include "batting/bat_controller.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/scoreboard_text.h"
#include "menu/main_menu.h"

void GameManager::Update() {
  if (singleRun) RunningStep();
  // Practice has no computer batting, no texts and no innings end.
  if (MainMenu::practiceMode) return;
  if (!MainMenu::battingValueToCheck && BatControllerScript::instance)
    BatControllerScript::instance->BattingAutomatic();
  if (!oversShown_.Same(overs, BallInOver, overToShow->text)) {
    overToShow->text = scoreboard::OversText(overs, BallInOver);
    oversShown_ = {overs, BallInOver, overToShow->text};
  }
  totalRuns();
  const bool wicketFallen = Wickets >= 1;
  const bool oversUsedUp = overs == MainMenu::oversValueToCheck;
  // The end of a first innings sets the target: in a single innings the reply
  // is simulated and the innings ends; in a complete match the break follows.
  if (!MainMenu::isTargetSet) {
    if (!wicketFallen && !oversUsedUp) return;
    targetToSet();
    if (!MainMenu::isTargetSet) return;
  }
  if (wicketFallen || oversUsedUp || runs >= MainMenu::TargetScore) StartInningsEnd();
}
