// The side button's picture of where the bowler runs in from: of its two
// arrows (which show the ball type's path), the one on the bowler's side is
// lit and the other dimmed, following the side from ball to ball.
#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {
class Image;
}

class BowlingSideIcon : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "BowlingSideIcon";
  static void Fields(engine::FieldSet<BowlingSideIcon>& f);

  void Update();

  engine::Image* left = nullptr;
  engine::Image* right = nullptr;
  engine::Color lit = engine::Color::White();
  engine::Color dimmed{1, 1, 1, 0.25f};
};
