/*
 * Turns slider positions and button presses into calls on the shared ball, bat, camera and stumps
 * controllers. The speed and elevation handlers read a slider, map it onto a configured range,
 * write the label and pass the value on if the controller exists. Start and the next-ball reset
 * rerun those handlers so that controllers and labels agree with the sliders. A bowl runs as two
 * separate timed coroutines, and the side buttons act only while the ball rests at its release
 * point.
 */
#include "bowling/canvas_manager.h"

#include <string>

#include "ball/ball_controller.h"
#include "ball/ball_types.h"
#include "batting/bat_controller.h"
#include "engine/animator.h"
#include "engine/format.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "presentation/camera_controller.h"
#include "presentation/stumps_controller.h"

namespace {

// A bowl: the run-up plays, the main view takes over, then the ball leaves the hand.
constexpr float kMainViewAfter = 1.4f;
constexpr float kReleaseAfter = 3;

// The release point may only move while the ball waits on it: a switch mirrors
// the ball's current place, so one in play would move the release point too.
constexpr float kAtHomeTolerance = 0.01f;

float ValueOf(const engine::Slider* slider) {
  return slider->value();
}

// Looked up afresh on each use and possibly null, so callers check the result before using it.
BallControllerScript* Ball() {
  return BallControllerScript::instance;
}

BatControllerScript* Bat() {
  return BatControllerScript::instance;
}

// Both tests are needed, since a ball not yet thrown can still lie away from its release point.
// With the tolerance of 0.01, a ball 0.005 units off counts as home and one 0.02 off does not.
bool BallAtHome(const BallControllerScript& ball) {
  return !ball.IsBallThrown() &&
         engine::Distance(ball.transform().position(), ball.defaultPosition) <= kAtHomeTolerance;
}

}  // namespace

void CanvasManagerScript::Fields(engine::FieldSet<CanvasManagerScript>& f) {
  f.Required("bowlerAnimation", &CanvasManagerScript::bowlerAnimation);
  f.Required("MainCam", &CanvasManagerScript::MainCam);
  f.Required("BowlerCam", &CanvasManagerScript::BowlerCam);
  f.Required("batSwipePanel", &CanvasManagerScript::batSwipePanel);
  f.Required("ballSpeedSlider", &CanvasManagerScript::ballSpeedSlider);
  f.Required("ballSpeedText", &CanvasManagerScript::ballSpeedText);
  f.Required("batSpeedSlider", &CanvasManagerScript::batSpeedSlider);
  f.Required("batSpeedText", &CanvasManagerScript::batSpeedText);
  f.Required("batElevationSlider", &CanvasManagerScript::batElevationSlider);
  f.Required("batElevationText", &CanvasManagerScript::batElevationText);
  f.Required("ballTypeButtonText", &CanvasManagerScript::ballTypeButtonText);
  f.Required("trajectoryButtonText", &CanvasManagerScript::trajectoryButtonText);
  f.Required("ballBounceAngleText", &CanvasManagerScript::ballBounceAngleText);
  // A range left out of the scene keeps 0 at both ends, and its slider then yields 0 at every
  // position.
  f("minBatElevationValue", &CanvasManagerScript::minBatElevationValue);
  f("maxBatElevationValue", &CanvasManagerScript::maxBatElevationValue);
  f("minInGameBallSpeed", &CanvasManagerScript::minInGameBallSpeed);
  f("maxInGameBallSpeed", &CanvasManagerScript::maxInGameBallSpeed);
  f("minRealWorldBallSpeed", &CanvasManagerScript::minRealWorldBallSpeed);
  f("maxRealWorldBallSpeed", &CanvasManagerScript::maxRealWorldBallSpeed);
  f("minInGameBatSpeed", &CanvasManagerScript::minInGameBatSpeed);
  f("maxInGameBatSpeed", &CanvasManagerScript::maxInGameBatSpeed);
  f("minRealWorldBatSpeed", &CanvasManagerScript::minRealWorldBatSpeed);
  f("maxRealWorldBatSpeed", &CanvasManagerScript::maxRealWorldBatSpeed);
  f.Required("BatPositionSlider", &CanvasManagerScript::BatPositionSlider);
}

void CanvasManagerScript::Methods(engine::MethodSet<CanvasManagerScript>& m) {
  m("ChangeBallSpeed", &CanvasManagerScript::ChangeBallSpeed);
  m("ChangeBatSpeed", &CanvasManagerScript::ChangeBatSpeed);
  m("ChangeBatElevation", &CanvasManagerScript::ChangeBatElevation);
  m("ChangeBatPosition", &CanvasManagerScript::ChangeBatPosition);
  m("OnBallTypeButton", &CanvasManagerScript::OnBallTypeButton);
  m("BallTypeButton", &CanvasManagerScript::BallTypeButton);
  m("OnTrajectoryButton", &CanvasManagerScript::OnTrajectoryButton);
  m("OnSwitchSide", &CanvasManagerScript::OnSwitchSide);
  // The bound name differs from the method's, so scene bindings must use this string.
  m("SwitchSideLeft", &CanvasManagerScript::SwitchSide);
  m("ThrowTheBall", &CanvasManagerScript::ThrowTheBall);
  m("EnableBatSwipePanel", &CanvasManagerScript::EnableBatSwipePanel);
  m("OnReset", &CanvasManagerScript::OnReset);
  m("Reset", &CanvasManagerScript::Reset);
  m("UpdateBallsBounceAngleUI", &CanvasManagerScript::UpdateBallsBounceAngleUI);
}

void CanvasManagerScript::Start() {
  UpdateDefaultValues();
}

// The labels and the controllers take what the sliders show.
void CanvasManagerScript::UpdateDefaultValues() {
  ChangeBallSpeed();
  ChangeBatSpeed();
  ChangeBatElevation();
}

// One slider fraction drives two ranges, which keeps the speed shown in step with the speed used.
// With a real-world range of 80 to 160, a slider at 0.5 shows 120 while the ball gets the midpoint
// of the in-game range.
void CanvasManagerScript::ChangeBallSpeed() {
  const float s = ValueOf(ballSpeedSlider);
  ballSpeedSliderValue = s;
  ingameBallSpeed = engine::Lerp(minInGameBallSpeed, maxInGameBallSpeed, s);
  realWorldBallSpeed = engine::Lerp(minRealWorldBallSpeed, maxRealWorldBallSpeed, s);
  SetText(ballSpeedText, engine::FormatNumber(realWorldBallSpeed, "#.##") + "kmph");
  if (BallControllerScript* ball = Ball()) ball->SetBallSpeed(ingameBallSpeed);
}

void CanvasManagerScript::ChangeBatSpeed() {
  const float s = ValueOf(batSpeedSlider);
  batSpeedSliderValue = s;
  ingameBatSpeed = engine::Lerp(minInGameBatSpeed, maxInGameBatSpeed, s);
  realWorldBatSpeed = engine::Lerp(minRealWorldBatSpeed, maxRealWorldBatSpeed, s);
  SetText(batSpeedText, engine::FormatNumber(realWorldBatSpeed, "#.##") + "kmph");
  if (BatControllerScript* bat = Bat()) bat->SetBatSpeed(ingameBatSpeed);
}

void CanvasManagerScript::ChangeBatElevation() {
  // Unlike the speeds, elevation has a single range for both label and bat. The label drops the
  // decimals; the bat gets the unrounded value.
  batElevationValue =
      engine::Lerp(minBatElevationValue, maxBatElevationValue, ValueOf(batElevationSlider));
  SetText(batElevationText, engine::FormatNumber(batElevationValue, "0") + " degrees");
  if (BatControllerScript* bat = Bat()) bat->SetBatElevation(batElevationValue);
}

// Changes only x and keeps the bat's height and depth. UpdateDefaultValues does not call this, so
// neither Start nor the next-ball reset applies this slider.
void CanvasManagerScript::ChangeBatPosition() {
  BatPositionSliderValue = ValueOf(BatPositionSlider);
  BatControllerScript* bat = Bat();
  if (!bat) return;
  engine::Vec3 p = bat->transform().position();
  p.x = BatPositionSliderValue;
  bat->transform().SetPosition(p);
}

// Steps from the panel's own type, not from the ball's. If the panel is at 0 and BallTypeButton
// has since given the ball type 2, this press still moves on from 0. The result also indexes
// kBallTypeNames, so NextBallType must stay within that table.
void CanvasManagerScript::OnBallTypeButton() {
  ballType = NextBallType(ballType);
  SetText(ballTypeButtonText, kBallTypeNames[ballType]);
  if (BallControllerScript* ball = Ball()) ball->SetBallType(ballType);
}

// The panel's own type and caption stay as they were.
void CanvasManagerScript::BallTypeButton(int Type) {
  if (BallControllerScript* ball = Ball()) ball->SetBallType(Type);
}

// Flips the ball's own flag and reads it back for the caption, so the caption shows what the ball
// holds. Without a ball, the caption stays unchanged too.
void CanvasManagerScript::OnTrajectoryButton() {
  BallControllerScript* ball = Ball();
  if (!ball) return;
  ball->SetIsTrajectoryEnabled(!ball->IsTrajectoryEnabled());
  SetText(trajectoryButtonText,
          ball->IsTrajectoryEnabled() ? "Trajectory: Enabled" : "Trajectory: Disabled");
}

void CanvasManagerScript::OnSwitchSide() {
  BallControllerScript* ball = Ball();
  if (ball && BallAtHome(*ball)) ball->SwitchSide();
}

// Passes the flag on under the same home check as OnSwitchSide. A press while the ball is away is
// dropped, not kept for later.
void CanvasManagerScript::SwitchSide(bool Left) {
  BallControllerScript* ball = Ball();
  if (ball && BallAtHome(*ball)) ball->SwitchSide(Left);
}

// Neither sequence is stopped by the next-ball reset: a bowl always ends in its release.
void CanvasManagerScript::ThrowTheBall() {
  // A disabled Animator does not advance, so enabling it is what lets the run-up move.
  bowlerAnimation->enabled = true;
  StartCoroutine(ReleaseAfterRunUp());
  StartCoroutine(MainViewAfterRunUp());
}

engine::Coroutine CanvasManagerScript::ReleaseAfterRunUp() {
  co_await engine::WaitForSeconds{kReleaseAfter};
  // The ball is looked up after the wait, not before it, because the instance may have changed or
  // gone in those three seconds.
  if (BallControllerScript* ball = Ball()) ball->ThrowBall();
}

engine::Coroutine CanvasManagerScript::MainViewAfterRunUp() {
  co_await engine::WaitForSeconds{kMainViewAfter};
  // Reset swaps the same two objects back before it reloads the scene.
  Show(MainCam, true);
  Show(BowlerCam, false);
}

void CanvasManagerScript::EnableBatSwipePanel() {
  Show(batSwipePanel, true);
}

void CanvasManagerScript::OnReset() {
  if (BallControllerScript* ball = Ball()) ball->ResetBall();
  if (BatControllerScript* bat = Bat()) bat->ResetBat();
  if (CameraControllerScript::instance) CameraControllerScript::instance->ResetCamera();
  if (StumpsControllerScript::instance) StumpsControllerScript::instance->ResetStumps();
  // A drag of the last ball must not swing the bat at the next one.
  GameManager::isBatPannelSwiped = false;
  // Runs after ResetBall and ResetBat, so the slider values are applied last, whatever those two
  // leave behind.
  UpdateDefaultValues();
  Show(batSwipePanel, false);
}

// Loads the panel's own scene again by its build index, where OnReset keeps the scene and resets
// the controllers one by one.
void CanvasManagerScript::Reset() {
  Show(MainCam, false);
  Show(BowlerCam, true);
  engine::rt().scenes().LoadScene(scene().buildIndex());
}

// The angle comes from the caller; the panel neither computes nor keeps it.
void CanvasManagerScript::UpdateBallsBounceAngleUI(float angle) {
  SetText(ballBounceAngleText, "After Bounce Angle: " + engine::FormatNumber(angle, "##.##"));
}
