// What a delivery has done when the ball touches the stumps or leaves the wide
// range or the playing area; the no-ball run; the rule flags' reset per ball.
#include "ball/ball_controller.h"
#include "ball/ball_rules.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"

namespace {}  // namespace

void BallControllerScript::OnCollisionEnter(const engine::Collision& collision) {
  Pitch(collision);
  if (MainMenu::practiceMode || !collision.gameObject) return;
  GameManager* gm = GameManager::instance;
  if (!gm) return;
  engine::GameObject& other = *collision.gameObject;

  if (other.CompareTag("Stump")) {
    // Whatever sends the ball into the striker's stumps counts: a delivery, a
    // ball played on, a fielder's throw.
    switch (CurrentDeliveryKind()) {
      case DeliveryKind::Legal:
        if (GameManager::oneTimeWicketTaken) break;
        gm->runButonHide();
        if (auto* stump = other.GetComponent<engine::RigidBody>()) stump->SetUseGravity(true);
        // It rolls on slowly towards the keeper.
        rb->SetVelocity({0, 0, 1});
        TakeWicket();
        break;
      case DeliveryKind::NoBall:
        // Every touch signals again; the no-ball run is still added once.
        StartBallSequence(PlayUmpireNoBallAnimation());
        break;
      case DeliveryKind::FreeHit:
        break;
    }
    return;
  }

  // A fielder's return breaking the bowler's wicket may run the non-striker out.
  if (other.CompareTag("UmpireSideStump") && !GameManager::oneTimeWicketTaken && isBallHit &&
      isBallThrown && fielderBallThrowTowardKeeper) {
    gm->RunOutByFielder();
    rb->SetVelocity({});
    rb->SetUseGravity(true);
  }
}

void BallControllerScript::OnTriggerExit(engine::Collider& other) {
  if (MainMenu::practiceMode) return;
  GameManager* gm = GameManager::instance;
  if (!gm) return;
  const engine::GameObject& volume = other.gameObject();

  // Only a pitched delivery that never met the bat can be wide, and a no-ball never is.
  if (volume.CompareTag("WideBallRange") && isBallThrown && firstBounce && !batHitColliderCheck &&
      !GameManager::WideBall && !GameManager::NoBall) {
    GameManager::WideBall = true;
    gm->WideBallDecrement();
    gm->AddWideBall();
    StartBallSequence(PlayUmpireWideAnimation());
  }

  // One boundary a delivery, of every kind. groundBounce only grows after a
  // hit, so an unhit ball leaving the field counts six. A ball on which a
  // wicket has fallen is dead: it scores nothing more, whatever it strikes on
  // its way (a throw onto the stumps counts as bowled and may fly on).
  if (volume.CompareTag("Boundry") && GameManager::ThrowButtonPressed && boundryHitCheck == 0 &&
      !GameManager::oneTimeWicketTaken) {
    gm->runButonHide();
    StopFallbackReset();
    if (groundBounce == 0) {
      StartBallSequence(PlayUmpireSixesAnimation());
      gm->addSixes();
    } else {
      StartBallSequence(PlayUmpireFourAnimation());
      gm->addFours();
    }
    boundryHitCheck += 1;
  }
}

void BallControllerScript::NoBallScoringFunc() {
  if (!GameManager::NoBall || NoBallCheck) return;
  if (GameManager::instance) GameManager::instance->AddNoBall();
  umpireAnimatior->SetBool("noball", true);
  NoBallCheck = true;
}

void BallControllerScript::ClearDeliveryFlags() {
  noBallAnimationOneTime = false;
  NoBallCheck = false;
  oneTimeCatchByKeeper = false;
  fielderBallThrowTowardKeeper = false;
  BallCollect = false;
}

void BallControllerScript::resetBallGroundBoundryHit() {
  ClearDeliveryFlags();
  if (!MainMenu::practiceMode) {
    SetDefaultAnimaton();
    SetBools(KeeperAnimator, {{"Center", false}, {"Right", false}, {"Left", false}});
    SetBools(umpireAnimatior,
             {{"six", false}, {"out", false}, {"four", false}, {"wide", false}, {"noball", false}});
  }
  groundBounce = 0;
  boundryHitCheck = 0;
  stumpHitCheck = false;
}
