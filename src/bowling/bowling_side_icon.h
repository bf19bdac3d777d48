// The side button's picture of where the bowler runs in from: of its two
// arrows (which show the ball type's path), the one on the bowler's side is
// lit and the other dimmed, following the side from ball to ball. The match
// keeps the side in GameManager; practice only moves the ball's release
// point, so its button follows that (`followsReleasePoint`) and draws the
// ball type's path itself (`pathSprites`, by ball type) where no GameManager
// sets it.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"
#include "engine/render_types.h"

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
  bool followsReleasePoint = false;
  std::vector<engine::Sprite> pathSprites;
};
