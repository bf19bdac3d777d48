/*
 * Sweeps along a trail's points, offsetting each to both sides of the path, wider and more opaque
 * towards the newest. Indices count from the vertices already in the buffer, so several trails can
 * share one pair of buffers.
 */
#include "app/window/ribbon.h"

#include <algorithm>

namespace gfx {

using engine::Vec3;

void AppendRibbon(const Trail& trail, Vec3 cameraPosition, std::vector<RibbonVertex>& vertices,
                  std::vector<uint32_t>& indices) {
  const auto& p = trail.points;
  const size_t n = p.size();
  if (n < 2) return;
  const uint32_t base = uint32_t(vertices.size());
  Vec3 lastSide{1, 0, 0};
  for (size_t i = 0; i < n; ++i) {
    Vec3 tangent = p[std::min(i + 1, n - 1)] - p[i > 0 ? i - 1 : 0];
    Vec3 side = engine::Cross(tangent, cameraPosition - p[i]).Normalized();
    // Looking straight down the path: keep the previous orientation.
    if (side.SqrLength() < 0.5f) side = lastSide;
    lastSide = side;
    float t = float(i) / float(n - 1);  // 0 at the oldest point, 1 at the newest
    // A width of 0.2 gives 0.025 each side at the oldest point and 0.1 at the newest.
    float half = trail.width * 0.5f * (0.25f + 0.75f * t);
    engine::Color c = trail.color;
    c.a *= t;
    vertices.push_back({p[i] + side * half, c});
    vertices.push_back({p[i] - side * half, c});
  }
  for (uint32_t i = 0; i + 1 < n; ++i) {
    uint32_t a = base + 2 * i;
    indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
  }
}

}  // namespace gfx
