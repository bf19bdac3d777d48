// What a drag hook is told about the pointer. Positions are points, x to the
// right and y upwards, like engine::Input.
#pragma once

#include "engine/math.h"

namespace engine {

// The mouse stands in for a finger under this id.
constexpr int kMousePointerId = -1;

struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  // since the previous frame
  int pointerId = 0;
};

}  // namespace engine
