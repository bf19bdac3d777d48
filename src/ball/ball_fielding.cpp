// The fielders and the wicket-keeper: the nearest fielder chases the hit ball,
// catches it in the air or picks it up and throws it to the keeper, whose take
// scores the ball and sets up the next one.
#include "ball/ball_controller.h"
#include "ball/ball_rules.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/runtime.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"

using engine::Vec3;

namespace {

// Low on the ground: strictly between these heights.
constexpr float kLowBallTop = 0.3f;
// Ground touches count only this far from the striker.
constexpr float kStrikerDistance = 6;
// groundBounce grows while at or below this, so it stops one above.
constexpr int kGroundBounceLimit = 10;
constexpr float kPickupDistance = 5;
constexpr float kCatchDistance = 7;
// A ball this high flies on past the fielder's hands.
constexpr float kCatchHeight = 7;
constexpr Vec3 kThrowLift{-2, 4, 0};
constexpr float kThrowWait = 2.3f;
constexpr float kKeeperTakeDistance = 3;
constexpr float kCatchCrossFade = 0.01f;
constexpr float kKeeperPutBack = 1.5f;
constexpr float kNextBallAfterTake = 5;

struct FielderFlags {
  bool run, idle, grab;
};

engine::Animator* FielderAnimator(engine::GameObject* fielder) {
  return fielder ? fielder->GetComponentInParent<engine::Animator>() : nullptr;
}

void SetFlags(engine::GameObject* fielder, FielderFlags f) {
  SetBools(FielderAnimator(fielder), {{"run", f.run}, {"idle", f.idle}, {"grab", f.grab}});
}

void FaceOnGround(engine::GameObject& who, Vec3 target) {
  who.transform().LookAt({target.x, 0, target.z});
}

}  // namespace

float BallControllerScript::FielderDistance(engine::GameObject* fielder) const {
  return engine::Distance(fielder->transform().position(), transform().position());
}

void BallControllerScript::HitBallWork() {
  GameManager* gm = GameManager::instance;
  if (gm) {
    if (MainMenu::battingValueToCheck) {
      gm->RunButtonShowEveryBall();
    } else {
      gm->AIRunningAutomatic();
    }
  }
  // Held by a fielder, or over the boundary: the chase is over.
  if (BallCollect || boundryHitCheck != 0) {
    OneTimeInitialize();
    return;
  }

  const Vec3 ballAt = transform().position();
  if (ballAt.y > 0 && ballAt.y < kLowBallTop && BatsManAssign &&
      engine::Distance(ballAt, BatsManAssign->transform().position()) > kStrikerDistance &&
      groundBounce <= kGroundBounceLimit)
    ++groundBounce;

  // The nearest fielder; on a tie the first listed keeps it.
  engine::GameObject* nearest = nullptr;
  float best = 0;
  for (engine::GameObject* f : fieldersNearBall) {
    if (!f) continue;
    float d = FielderDistance(f);
    if (!nearest || d < best) {
      nearest = f;
      best = d;
    }
  }
  if (!nearest) return;
  fielderObject = nearest;
  if (!OldChasingFielder) OldChasingFielder = fielderObject;
  if (fielderObject != OldChasingFielder) {
    SetFlags(OldChasingFielder, {false, true, false});
    OldChasingFielder = fielderObject;
  }
  if (stumpHitCheck) return;

  Chase(*fielderObject);
  if (FielderDistance(fielderObject) < kPickupDistance && groundBounce > 0) {
    GroundPickup(*fielderObject);
  }
  if (FielderDistance(fielderObject) < kCatchDistance && groundBounce == 0) {
    AirCatch(*fielderObject);
  }
}

// He runs over the ground plane; once the ball is within a step he is on it.
void BallControllerScript::Chase(engine::GameObject& fielder) {
  const Vec3 ballAt = transform().position();
  FaceOnGround(fielder, ballAt);
  Vec3 from = fielder.transform().position();
  from.y = 0;
  fielder.transform().SetPosition(
      engine::MoveTowards(from, ballAt, FielderRunSpeed * engine::time().deltaTime));
  SetFlags(&fielder, {true, false, false});
}

void BallControllerScript::GroundPickup(engine::GameObject& fielder) {
  const Vec3 at = fielder.transform().position();
  rb->SetPosition({at.x, transform().position().y, at.z + 1});
  HoldBall(*this);
  BallCollect = true;
  OneTimeInitialize();
  SetFlags(&fielder, {true, false, true});
  FaceOnGround(fielder, BatsManAssign->transform().position());
  StartBallSequence(fielderBallThrow());
}

void BallControllerScript::AirCatch(engine::GameObject& fielder) {
  engine::log().Debug("Air");
  const bool held = transform().position().y < kCatchHeight;
  if (held) {
    HoldBall(*this);
    BallCollect = true;
  }
  OneTimeInitialize();
  SetBools(FielderAnimator(&fielder), {{"grabAir", true}, {"run", true}, {"idle", false}});
  FaceOnGround(fielder, BatsManAssign->transform().position());
  // Only a ball in his hands is a catch; one that flies on is tried again next step.
  if (!held) return;
  switch (CurrentDeliveryKind()) {
    case DeliveryKind::Legal:
      TakeWicket();
      break;
    case DeliveryKind::NoBall:
      StartBallSequence(PlayUmpireNoBallAnimation());
      break;
    case DeliveryKind::FreeHit:
      // Not out: the held ball waits for the fallback reset, which goes on running.
      break;
  }
}

bool BallControllerScript::KeeperCanTake() const {
  return fielderBallThrowTowardKeeper &&
         engine::Distance(transform().position(), KeeperLocation->transform().position()) <=
             kKeeperTakeDistance;
}

void BallControllerScript::oneTimeKeeperCatchFromFielder() {
  if (oneTimeCatchByKeeper) return;
  if (GameManager* gm = GameManager::instance) {
    gm->AddRunningScore();
    gm->DotBall();
  }
  StopFallbackReset();
  SetDefaultAnimaton();
  fielderBallThrowTowardKeeper = true;
  OneTimeInitialize();
  FaceOnGround(KeeperAnimator->gameObject(), transform().position());
  KeeperAnimator->CrossFadeInFixedTime("catch", kCatchCrossFade);
  HoldBall(*this);
  StartBallSequence(resetKeeperPosition());
  StartBallSequence(DefaultBalReset());
  oneTimeCatchByKeeper = true;
}

// The ball hangs hidden above the fielder while he winds up, then flies to the
// keeper under gravity.
engine::Coroutine BallControllerScript::fielderBallThrow() {
  if (fielderBallThrowTowardKeeper) co_return;
  rb->SetUseGravity(false);
  fielderBallThrowTowardKeeper = true;
  rb->SetPosition(transform().position() + kThrowLift);
  co_await engine::WaitForSeconds{kThrowWait};
  // The keeper may already hold it, or the ball may have been put back for the
  // next delivery meanwhile: nothing is left to throw.
  if (!fielderBallThrowTowardKeeper || oneTimeCatchByKeeper) co_return;
  ShowBallMesh(*this, true);
  ShowBallTrail(*this, true);
  direction = (KeeperLocation->transform().position() - transform().position()).Normalized();
  rb->AddImpulse(direction * ballSpeed * 2);
  SetDefaultAnimaton();
  rb->SetUseGravity(true);
}

engine::Coroutine BallControllerScript::resetKeeperPosition() {
  co_await engine::WaitForSeconds{kKeeperPutBack};
  if (GameManager::instance) GameManager::instance->resetKeeperPosition();
}

engine::Coroutine BallControllerScript::DefaultBalReset() {
  co_await engine::WaitForSeconds{kNextBallAfterTake};
  // A run-out at the keeper's take is ended by the out signal's cut-scene.
  if (!GameManager::oneTimeWicketTaken && GameManager::instance) GameManager::instance->OnReset();
}

void BallControllerScript::SetDefaultAnimaton() {
  for (engine::GameObject* f : {OldChasingFielder, fielderObject}) {
    SetFlags(f, {false, true, false});
    SetBools(FielderAnimator(f), {{"grabAir", false}});
  }
}

void BallControllerScript::OneTimeInitialize() {
  if (checkValToUpdate) return;
  SetDefaultAnimaton();
  checkValToUpdate = true;
}
