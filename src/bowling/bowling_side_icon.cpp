/*
 * Picks one side, from the ball's release point or from the match, and colours both arrows by it
 * each frame; while the chosen source has no instance, the arrows keep their last look.
 */
#include "bowling/bowling_side_icon.h"

#include "ball/ball_controller.h"
#include "engine/ui/image.h"
#include "match/game_manager.h"

void BowlingSideIcon::Fields(engine::FieldSet<BowlingSideIcon>& f) {
  f.Required("left", &BowlingSideIcon::left);
  f.Required("right", &BowlingSideIcon::right);
  f("lit", &BowlingSideIcon::lit);
  f("dimmed", &BowlingSideIcon::dimmed);
  f("followsReleasePoint", &BowlingSideIcon::followsReleasePoint);
  f("pathSprites", &BowlingSideIcon::pathSprites);
}

void BowlingSideIcon::Update() {
  bool fromLeft;
  if (followsReleasePoint) {
    if (!BallControllerScript::instance) return;
    const BallControllerScript& ball = *BallControllerScript::instance;
    fromLeft = ball.defaultPosition.x < 0;
    // A ball type outside the list, or an empty list, leaves both sprites as they are.
    if (ball.ballType >= 0 && size_t(ball.ballType) < pathSprites.size())
      left->sprite = right->sprite = pathSprites[size_t(ball.ballType)];
  } else {
    if (!GameManager::instance) return;
    fromLeft = GameManager::instance->BallingSide;
  }
  left->color = fromLeft ? lit : dimmed;
  right->color = fromLeft ? dimmed : lit;
}
