// The order of the ball controller's work in every physics step.
#include "ball/ball_controller.h"
#include "menu/main_menu.h"

void BallControllerScript::FixedUpdate() {
  // next: outside practice, the no-ball run, the hit-ball work and the keeper's take
  TrajectoryDotStep();
  // next: the beaten-ball step
}
