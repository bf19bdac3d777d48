/*
 * Carries out the steps that the fielding and umpire rules share: telling the delivery's kind,
 * stopping and hiding the ball, noting a wicket. Timed sequences go through StartBallSequence,
 * which gives their handles to the match controller, while StopCutScenes puts away what they have
 * already shown.
 */
#include "ball/ball_rules.h"

#include <utility>

#include "ball/ball_controller.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/render_model.h"
#include "match/game_manager.h"
#include "presentation/sequence_hooks.h"

DeliveryKind CurrentDeliveryKind() {
  if (GameManager::NoBall) return DeliveryKind::NoBall;
  return GameManager::FreeHit ? DeliveryKind::FreeHit : DeliveryKind::Legal;
}

void StopFallbackReset() {
  if (GameManager* gm = GameManager::instance) gm->StopCoroutine(gm->co);
}

void ShowBallMesh(BallControllerScript& ball, bool shown) {
  ball.ballMesh->enabled = shown;
}

void ShowBallTrail(BallControllerScript& ball, bool shown) {
  if (auto* trail = ball.GetComponent<engine::TrailRenderer>()) {
    trail->enabled = shown;
    if (!shown) trail->Clear();
  }
}

void SetBools(engine::Animator* animator, AnimatorBools bools) {
  if (!animator) return;
  for (const auto& [name, value] : bools) animator->SetBool(name, value);
}

void HoldBall(BallControllerScript& ball) {
  // Gravity goes too, or the stopped ball would start falling again.
  ball.rb->SetUseGravity(false);
  ball.rb->SetVelocity({});
  ball.rb->SetAngularVelocity({});
  ShowBallMesh(ball, false);
  ShowBallTrail(ball, false);
}

void BallControllerScript::TakeWicket() {
  // Keeps FixedUpdate from calling HitBallWork, so the same ball is not chased or caught again.
  stumpHitCheck = true;
  if (GameManager* gm = GameManager::instance) gm->WicketFalls();
}

void BallControllerScript::StartBallSequence(engine::Coroutine routine) {
  GameManager* gm = GameManager::instance;
  // A sequence started this late could act on the next delivery. Without a match controller it
  // runs untracked.
  if (gm && gm->BallHasEnded()) return;
  engine::CoroutineHandle h = StartCoroutine(std::move(routine));
  if (gm) gm->AddBallSequence(h);
}

void BallControllerScript::StopCutScenes() {
  for (engine::GameObject* cutScene : {BoundryCutScene, OutAnimationToPlay, NoBallCutScene}) {
    // An inactive scene is skipped, so its objects are left alone.
    if (!cutScene || !cutScene->activeSelf()) continue;
    cutScene->SetActive(false);
    // What its start hid, its end would have shown again.
    if (auto* end = cutScene->GetComponentInChildren<checkIfAninmationPlayed>(true))
      Show(end->Cricketgame, true);
  }
}
