#include "ball/ball_rules.h"

#include "ball/ball_controller.h"
#include "engine/object.h"
#include "engine/render_model.h"
#include "match/game_manager.h"
#include "presentation/audio_manager.h"

DeliveryKind CurrentDeliveryKind() {
  if (GameManager::NoBall) return DeliveryKind::NoBall;
  return GameManager::FreeHit ? DeliveryKind::FreeHit : DeliveryKind::Legal;
}

void StopFallbackReset() {
  if (GameManager* gm = GameManager::instance) gm->StopCoroutine(gm->co);
}

void ShowBallMesh(BallControllerScript& ball, bool shown) {
  if (ball.ballMesh) ball.ballMesh->enabled = shown;
}

void ShowBallTrail(BallControllerScript& ball, bool shown) {
  if (auto* trail = ball.GetComponent<engine::TrailRenderer>()) {
    trail->enabled = shown;
    if (!shown) trail->Clear();
  }
}

void BallControllerScript::TakeWicket() {
  if (AudioManagerScript::instance) AudioManagerScript::instance->PlayBatHitAudio();
  stumpHitCheck = true;
  if (GameManager* gm = GameManager::instance) {
    gm->WicketTakenPerBollShow();
    gm->WicketTaken();
  }
  StopFallbackReset();
  StartCoroutine(PlayUmpireOutAnimation());
  GameManager::oneTimeWicketTaken = true;
}
