// The delivery that passes the keeper without touching the bat.
#include "ball/ball_controller.h"
#include "ball/ball_rules.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"
#include "presentation/camera_controller.h"

namespace {

constexpr float kPastTheKeeperZ = 25;
// Within this of the middle the keeper takes it in front of him.
constexpr float kKeeperReach = 1.1f;

// "Left" is the keeper's left, the scene's +x: he faces the bowler.
void SetKeeperTake(engine::Animator& keeper, float ballX) {
  const bool center = ballX >= -kKeeperReach && ballX < kKeeperReach;
  keeper.SetBool("Center", center);
  keeper.SetBool("Right", ballX < -kKeeperReach);
  keeper.SetBool("Left", ballX >= kKeeperReach);
}

}  // namespace

void BallControllerScript::BeatenBallStep() {
  if (MainMenu::practiceMode || !isBallThrown || !firstBounce || CameraControllerScript::isBallHit)
    return;
  const engine::Vec3 p = transform().position();
  if (p.z < kPastTheKeeperZ) return;

  SetKeeperTake(*KeeperAnimator, p.x);
  isBallThrown = false;
  rb->SetVelocity({});
  // Taken by the keeper, it stops spinning too: hidden, it would spin in place until the reset.
  rb->SetAngularVelocity({});
  rb->SetUseGravity(false);
  ShowBallMesh(*this, false);
  StopFallbackReset();
  // A free hit is a legal ball: beaten, it ends as one.
  if (CurrentDeliveryKind() == DeliveryKind::NoBall) {
    StartBallSequence(PlayUmpireNoBallAnimation());
  } else {
    StartBallSequence(BeatBall());
  }
}

engine::Coroutine BallControllerScript::BeatBall() {
  co_await engine::WaitForSeconds{2};
  // A wide is reset by the end of its own signal, and so is a wicket (a ball played onto the
  // stumps may roll on past the keeper).
  if (!GameManager::WideBall && !GameManager::oneTimeWicketTaken && GameManager::instance)
    GameManager::instance->OnReset();
}
