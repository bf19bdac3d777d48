/*
 * Finds an element's pixel rect by collecting RectTransforms from the element outwards, then
 * laying them out in reverse, from the whole screen inwards.
 */
#include "engine/ui/screen_rect.h"

#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Rect ScreenRect(const GameObject& o, Vec2 screenSize) {
  std::vector<const RectTransform*> chain;
  for (const Transform* t = &o.transform(); t; t = t->parent()) {
    const GameObject& g = t->gameObject();
    // The search stops before the Canvas is added, so a RectTransform on the Canvas itself has no
    // effect on the result.
    if (g.GetComponent<Canvas>()) break;
    chain.push_back(g.GetComponent<RectTransform>());
  }
  float scale = CanvasScale(screenSize);
  Rect r{{0, 0}, screenSize};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (*it) r = LayoutRect(r, **it, scale);
  }
  return r;
}

Rect ScreenRect(const GameObject& o) {
  return ScreenRect(o, o.scene().runtime().screenSize());
}

Vec2 ScreenCenter(const GameObject& o) {
  return ScreenRect(o).center();
}

}  // namespace engine
