#include "bowling/bowling_side_icon.h"

#include "engine/ui/image.h"
#include "match/game_manager.h"

void BowlingSideIcon::Fields(engine::FieldSet<BowlingSideIcon>& f) {
  f("left", &BowlingSideIcon::left);
  f("right", &BowlingSideIcon::right);
  f("lit", &BowlingSideIcon::lit);
  f("dimmed", &BowlingSideIcon::dimmed);
}

void BowlingSideIcon::Update() {
  if (!GameManager::instance) return;
  const bool fromLeft = GameManager::instance->BallingSide;
  if (left) left->color = fromLeft ? lit : dimmed;
  if (right) right->color = fromLeft ? dimmed : lit;
}
