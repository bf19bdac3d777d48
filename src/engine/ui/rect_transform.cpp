/*
 * Turns anchors, pivot and offsets into a pixel rect: with anchors and pivot at 0.5 and no
 * position offset, sizeDelta {100, 100} at scale 2 gives 200 by 200 pixels around the parent's
 * centre.
 */
#include "engine/ui/rect_transform.h"

namespace engine {

static Vec2 Scale(Vec2 a, Vec2 b) {
  return {a.x * b.x, a.y * b.y};
}

Rect LayoutRect(const Rect& parent, const RectTransform& rt, float scale) {
  Vec2 anchorLow = parent.min + Scale(parent.size(), rt.anchorMin);
  Vec2 anchorHigh = parent.min + Scale(parent.size(), rt.anchorMax);
  Vec2 size = (anchorHigh - anchorLow) + rt.sizeDelta * scale;
  Vec2 pivot = anchorLow + Scale(anchorHigh - anchorLow, rt.pivot) + rt.anchoredPosition * scale;
  Vec2 min = pivot - Scale(size, rt.pivot);
  return {min, min + size};
}

}  // namespace engine
