// Creation, the frame steps of the batting player and of the computer
// batsman, the swing, the reset between balls and the bat's elevation.
#include "batting/bat_controller.h"

#include "ball/ball_controller.h"
#include "batting/bat_blade.h"
#include "batting/batsman.h"
#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/runtime.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"
#include "presentation/audio_manager.h"

using engine::Vec3;

namespace {

// The bat meets the ball only while the ball's z lies in this window.
constexpr float kContactNearZ = 14.3f;
constexpr float kContactFarZ = 20.5f;
// The computer batsman starts across to the ball's line once it is this far down the pitch.
constexpr float kFollowFromZ = 7;
constexpr float kFollowSpeed = 4;
constexpr float kComputerYawLimit = 360;

float BallZ(const engine::GameObject& ball) {
  return ball.transform().position().z;
}

Vec3 PlaceUnder(const engine::Transform& t, Vec3 local) {
  return t.parent() ? t.parent()->TransformPoint(local) : local;
}

}  // namespace

void BatControllerScript::Awake() {
  instance = this;
  StartPosition = transform().position();
  batGuardPosition = BatTrans->transform().localPosition();
}

void BatControllerScript::Start() {
  BattingOneTimePlayAI = false;
}

void BatControllerScript::Update() {
  if (MainMenu::battingValueToCheck) HitBallWhileBattingWhenCloseTheBall();
}

void BatControllerScript::HitBallWhileBattingWhenCloseTheBall() {
  AutomaticAiBatHitTimeForBatsman();
  if (isBatSwinged) return;
  // A drag armed before the ball came swings at the drawn distance; a later one
  // swings at once, wherever the ball is by then.
  if (BallZ(*ball) >= AIBatToHitBallDistance && GameManager::isBatPannelSwiped) {
    isBatSwinged = true;
    HitTheBall(BattingTimeSwappedPanelValue);
  }
}

void BatControllerScript::BattingAutomatic() {
  AutomaticAiBatHitTime();
  const bool inFlight =
      BallControllerScript::instance && BallControllerScript::instance->IsBallThrown();
  const float z = BallZ(*ball);
  Vec3 p = transform().position();
  if (!isBatSwinged && inFlight && z >= kFollowFromZ && z <= batsmanReachLimitMax) {
    const Vec3 line{ball->transform().position().x, p.y, p.z};
    p = engine::MoveTowards(p, line, kFollowSpeed * engine::time().deltaTime);
    transform().SetPosition(p);
  }
  if (!isBatSwinged && inFlight && z >= AIBatToHitBallDistance) {
    isBatSwinged = true;
    HitTheBall(engine::random().Range(-kComputerYawLimit, kComputerYawLimit));
  }
  p = transform().position();
  p.x = engine::Clamp(p.x, -boundaryPointX, boundaryPointX);
  transform().SetPosition(p);
}

void BatControllerScript::HitTheBall(float dragAngle) {
  // The shot is played whether or not the bat finds the ball.
  batsman->SwingBat(dragAngle);
  if (VisualDebug) ShowDebugMarkers();
  const float z = BallZ(*ball);
  if (z > kContactFarZ || z < kContactNearZ) return;

  if (AudioManagerScript::instance) AudioManagerScript::instance->PlayBatHitAudio();
  engine::Transform& bat = BatTrans->transform();
  const Vec3 own = transform().eulerAngles();
  bat.SetEulerAngles({own.x, dragAngle, own.z});
  if (BallControllerScript::instance)
    BallControllerScript::instance->HitTheBall(bat.forward(), batSpeed);
  PlaceBat(bat, BatAgainstBall(bat, *ball));
}

void BatControllerScript::ShowDebugMarkers() {
  if (Cube) {
    const float depth = batsmanReachLimitMax - batsmanReachLimitMin;
    Cube->SetActive(true);
    Cube->transform().SetPosition(transform().position() - transform().forward() * (depth * 0.5f));
    Cube->transform().SetLocalScale({batsmanReachXSize, 1, depth});
  }
  if (Cube1) {
    Cube1->SetActive(true);
    Cube1->transform().SetPosition(ball->transform().position());
    if (auto* mesh = Cube1->GetComponent<engine::MeshRenderer>())
      mesh->material().color = engine::Color::Black();
  }
}

void BatControllerScript::AssignBattingValueThrowSwipe(float Dragval) {
  BattingTimeSwappedPanelValue = Dragval;
}

void BatControllerScript::ResetBat() {
  if (VisualDebug && Cube) Cube->SetActive(false);
  transform().SetPosition(StartPosition);
  engine::Transform& bat = BatTrans->transform();
  bat.SetEulerAngles({bat.eulerAngles().x, 0, 0});
  PlaceBat(bat, PlaceUnder(bat, batGuardPosition));
  isBatSwinged = false;
  BattingOneTimePlayAI = false;
}

void BatControllerScript::SetBatElevation(float degrees) {
  batElevation = degrees;
  const Vec3 own = transform().eulerAngles();
  BatTrans->transform().SetEulerAngles({degrees, own.y, own.z});
}
