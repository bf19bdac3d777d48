// Where an element sits inside its parent's rect, as in the usual anchored
// layout: the anchors mark fractions of the parent rect, the pivot is the
// element's own reference point, and position and size are offsets in
// reference pixels from the anchors.
#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"
#include "engine/ui/rect.h"

namespace engine {

class RectTransform : public Behaviour {
 public:
  static constexpr const char* kComponentName = "RectTransform";
  static void Fields(FieldSet<RectTransform>& f) {
    f("anchorMin", &RectTransform::anchorMin);
    f("anchorMax", &RectTransform::anchorMax);
    f("anchor", &RectTransform::SetAnchor);
    f("pivot", &RectTransform::pivot);
    f("position", &RectTransform::anchoredPosition);
    f("size", &RectTransform::sizeDelta);
  }

  // Both anchors at one point: the element keeps its size whatever the parent's.
  void SetAnchor(Vec2 a) { anchorMin = anchorMax = a; }

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  // From the anchors' reference point to the pivot, in reference pixels.
  Vec2 anchoredPosition;
  // Added to the span between the anchors, in reference pixels.
  Vec2 sizeDelta{100, 100};
};

// The element's rect inside `parent` (pixels), at `scale` pixels per reference pixel.
Rect LayoutRect(const Rect& parent, const RectTransform& rt, float scale);

}  // namespace engine
