// The order of the ball controller's work in every physics step.
#include "ball/ball_controller.h"
#include "menu/main_menu.h"

void BallControllerScript::FixedUpdate() {
  if (!MainMenu::practiceMode) {
    // As soon as the keeper holds the return or a boundary is scored.
    if (oneTimeCatchByKeeper || boundryHitCheck >= 1) NoBallScoringFunc();
    if (isBallThrown && isBallHit && !stumpHitCheck) HitBallWork();
    if (KeeperCanTake()) oneTimeKeeperCatchFromFielder();
  }
  TrajectoryDotStep();
  BeatenBallStep();
}
