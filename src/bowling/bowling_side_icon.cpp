#include "bowling/bowling_side_icon.h"

#include "engine/ui/image.h"
#include "match/game_manager.h"

void BowlingSideIcon::Fields(engine::FieldSet<BowlingSideIcon>& f) {
  f.Required("left", &BowlingSideIcon::left);
  f.Required("right", &BowlingSideIcon::right);
  f("lit", &BowlingSideIcon::lit);
  f("dimmed", &BowlingSideIcon::dimmed);
}

void BowlingSideIcon::Update() {
  if (!GameManager::instance) return;
  const bool fromLeft = GameManager::instance->BallingSide;
  left->color = fromLeft ? lit : dimmed;
  right->color = fromLeft ? dimmed : lit;
}
