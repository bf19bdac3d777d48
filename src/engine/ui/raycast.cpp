/*
 * Finds the topmost pointer target under a pixel by walking the root canvases in draw order. Walk
 * computes layout rectangles on the way down, with one screen size and scale throughout, and
 * overwrites hit at each match, so elements drawn later win.
 */
#include "engine/ui/raycast.h"

#include <algorithm>
#include <vector>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

template <class T>
bool Shown(const T* c) {
  return c && c->isActiveAndEnabled();
}

struct Walk {
  Rect screen;
  float scale;
  Vec2 pixel;
  GameObject* hit = nullptr;

  // Depth first in drawing order, so the last hit is the topmost.
  void Visit(GameObject& o, const Rect& parent) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    Rect r = parent;
    if (const Canvas* canvas = o.GetComponent<Canvas>()) {
      // A disabled canvas is not drawn, nested or not.
      if (!canvas->enabled) return;
      // A nested canvas lays its children out on the whole screen, not in its parent's rectangle.
      r = screen;
    } else if (const RectTransform* rt = o.GetComponent<RectTransform>()) {
      r = LayoutRect(parent, *rt, scale);
    }
    if (r.Contains(pixel) && CatchesPointer(o)) hit = &o;
    // Children are visited even when the pixel is outside r, since they may extend past their
    // parent.
    for (Transform* c : o.transform().children()) Visit(c->gameObject(), r);
  }
};

}  // namespace

bool CatchesPointer(const GameObject& o) {
  const Image* image = o.GetComponent<Image>();
  const Text* text = o.GetComponent<Text>();
  return (Shown(image) && image->raycastTarget) || (Shown(text) && text->raycastTarget) ||
         Shown(o.GetComponent<Button>()) || Shown(o.GetComponent<Slider>());
}

GameObject* Raycast(const Scene& scene, Vec2 screenSize, Vec2 pixel) {
  Rect screen{{0, 0}, screenSize};
  Walk walk{screen, CanvasScale(screenSize), pixel};
  for (Canvas* c : RootCanvasesInDrawOrder(scene)) walk.Visit(c->gameObject(), screen);
  return walk.hit;
}

}  // namespace engine
