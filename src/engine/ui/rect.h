// An axis-aligned rectangle of the interface, in screen pixels with y upwards.
#pragma once

#include "engine/math.h"

namespace engine {

struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  // Edges count as inside, so a pointer on a shared edge hits the element on top.
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
