// Plain values of the rendering model that components and scene files share.
#pragma once

#include <string>

#include "engine/math.h"

namespace engine {

struct Material {
  std::string name;
  Color color;
  std::string texture;  // a procedural texture's name; empty for none
  Vec2 textureOffset;
  Vec2 textureScale{1, 1};
  bool operator==(const Material&) const = default;
};

// A picture shown by an image of the interface, by name.
struct Sprite {
  std::string name;
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
