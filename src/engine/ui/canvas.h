// The root of an interface tree. Its elements are laid out on a reference
// screen of 1280x720 scaled to fit inside the real screen: a wider screen
// gains reference width, a narrower one (4:3) reference height, so anchored
// elements keep their size and nothing laid out on the reference screen
// falls off the edge.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {

constexpr Vec2 kReferenceResolution{1280, 720};

// Pixels per reference pixel on a screen of this size.
inline float CanvasScale(Vec2 screenSize) {
  return std::min(screenSize.x / kReferenceResolution.x, screenSize.y / kReferenceResolution.y);
}

class Canvas : public Behaviour {
 public:
  static constexpr const char* kComponentName = "Canvas";
  static void Fields(FieldSet<Canvas>& f) { f("sortingOrder", &Canvas::sortingOrder); }

  // Higher canvases draw on top and are hit first.
  int sortingOrder = 0;
};

class Scene;

// The enabled canvases that are no other canvas's descendants, in the order they draw (and
// the reverse of the order they are hit): by sortingOrder, equal orders in creation order.
std::vector<Canvas*> RootCanvasesInDrawOrder(const Scene& scene);

}  // namespace engine
