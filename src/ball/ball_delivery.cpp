// The ball's own life: first frame, release towards the marker, pitching with
// bounce and spin, the launch off the bat with its loft, the side switch, the
// trajectory dots and the reset.
#include <cmath>

#include "ball/ball_controller.h"
#include "ball/ball_rules.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/render_model.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_controller.h"

using engine::Vec3;

void BallControllerScript::Awake() {
  instance = this;
}

void BallControllerScript::ResetClassState() {
  stumpHitCheck = batHitColliderCheck = fielderBallThrowTowardKeeper = false;
  boundryHitCheck = 0;
  oneTimeCatchByKeeper = false;
}

void BallControllerScript::Start() {
  ClearDeliveryFlags();
  fieldersNearBall = scene().FindGameObjectsWithTag("Fielder");
  Vec3 p = transform().position();
  defaultPosition = p;
  rb = GetComponent<engine::RigidBody>();
  startPosition = p;
  BallingSide = p;
}

void BallControllerScript::ThrowBall() {
  if (isBallThrown) return;
  ShowBallMesh(*this, true);
  ShowBallTrail(*this, true);
  isBallThrown = true;
  direction = (marker->transform().position() - startPosition).Normalized();
  // Gravity stays off: the ball flies straight at the marker until it pitches.
  rb->AddImpulse(direction * ballSpeed);
}

// The first contact with the ground turns on gravity and kicks the ball up
// with its spin; every ground contact of an unhit ball sounds.
void BallControllerScript::Pitch(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag("Ground") || isBallHit) return;
  switch (ballType) {
    case 0:
      spinBy = direction.x;
      break;
    case 1:
      spinBy = spinScalar / ballSpeed;
      break;
    case 2:
      spinBy = -spinScalar / ballSpeed;
      break;
    default:
      break;
  }
  if (!firstBounce) {
    firstBounce = true;
    rb->SetUseGravity(true);
    direction = Vec3{spinBy, -(direction.y * bounceScalar * ballSpeed), direction.z}.Normalized();
    // The contact's own rebound is kept: the impulse adds to it.
    rb->AddImpulse(direction * ballSpeed);
  }
  if (AudioManagerScript::instance) AudioManagerScript::instance->PlayBounceAudio();
}

void BallControllerScript::HitTheBall(Vec3 hitDirection, float batSpeed) {
  batHitColliderCheck = true;
  if (CameraControllerScript::instance) CameraControllerScript::instance->SetIsBallHit(true);
  isBallHit = true;
  rb->SetVelocity({});
  DifferentLoftConditonsWhileBatting();
  DifferentLoftConditonsWhileBalling();
  Vec3 v = Vec3{hitDirection.x, hitDirection.y - DirectionUpwardsHit, hitDirection.z}.Normalized();
  direction = v;
  rb->AddImpulse(-v * (ballSpeed * 0.5f + batSpeed));
  if (!firstBounce) rb->SetUseGravity(true);
}

namespace {

// One row of the loft table: below `threshold` of 100 draws from the high
// range, otherwise from the low one.
struct LoftRow {
  int threshold;
  float highMin, highMax;
  float lowMin, lowMax;
};

// The batting player with the loft button, by difficulty: lofted shots climb
// highest on easy.
constexpr LoftRow kPlayerLoft[] = {
    {70, 0.4f, 0.81f, 0.3f, 0.55f},
    {50, 0.35f, 0.79f, 0.3f, 0.5f},
    {30, 0.3f, 0.75f, 0.3f, 0.4f},
};
// The computer batsman, by difficulty: it lofts high more often the harder the game.
constexpr LoftRow kComputerLoft[] = {
    {30, 0.3f, 0.75f, 0.1f, 0.3f},
    {40, 0.35f, 0.79f, 0.1f, 0.4f},
    {60, 0.4f, 0.7f, 0.1f, 0.5f},
};
constexpr float kFlatShotLoft = 0.1f;

bool DrawLoft(const LoftRow* table, float& out) {
  int d = MainMenu::difficultyValueToCheck;
  int r = engine::random().Range(0, 100);
  if (d < 0 || d > 2) return false;
  const LoftRow& row = table[d];
  out = r < row.threshold ? engine::random().Range(row.highMin, row.highMax)
                          : engine::random().Range(row.lowMin, row.lowMax);
  return true;
}

}  // namespace

void BallControllerScript::DifferentLoftConditonsWhileBatting() {
  if (!MainMenu::battingValueToCheck) return;
  if (!GameManager::Loft) {
    DirectionUpwardsHit = kFlatShotLoft;
    return;
  }
  DrawLoft(kPlayerLoft, DirectionUpwardsHit);
}

void BallControllerScript::DifferentLoftConditonsWhileBalling() {
  if (MainMenu::battingValueToCheck) return;
  DrawLoft(kComputerLoft, DirectionUpwardsHit);
}

static void MoveReleasePoint(BallControllerScript& b, float x) {
  Vec3 p = b.transform().position();
  p.x = x;
  if (b.rb) {
    b.rb->SetPosition(p);
  } else {
    b.transform().SetPosition(p);
  }
  b.defaultPosition = p;
  b.startPosition = p;
}

void BallControllerScript::SwitchSide() {
  MoveReleasePoint(*this, -transform().position().x);
}

void BallControllerScript::SwitchSide(bool Left) {
  MoveReleasePoint(*this, Left ? -BallingSide.x : BallingSide.x);
}

void BallControllerScript::TrajectoryDotStep() {
  if (!isTrajectoryEnabled || !ball) return;
  if (rb->velocity().Length() <= 0) return;
  scene().Instantiate(*ball, transform().position(), engine::Quat::Identity(),
                      &trajectoryHolder->transform());
}

void BallControllerScript::ResetBall() {
  checkValToUpdate = false;
  boundryHitCheck = 0;
  groundBounce = 0;
  firstBounce = false;
  isBallThrown = false;
  isBallHit = false;
  rb->SetVelocity({});
  rb->SetAngularVelocity({});
  rb->SetUseGravity(false);
  rb->SetPosition(defaultPosition);
  auto kids = trajectoryHolder->transform().children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) scene().Destroy((*it)->gameObject());
}

void BallControllerScript::gameManagerBAllStop() {
  rb->SetVelocity({});
}
