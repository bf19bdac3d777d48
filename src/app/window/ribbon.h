// Camera-facing triangle strips for ball trails, built on the CPU per frame.
#pragma once

#include <cstdint>
#include <vector>

#include "app/window/frame.h"

namespace gfx {

struct RibbonVertex {
  engine::Vec3 position;
  engine::Color color;
};

// Appends two vertices per trail point and two triangles per segment. The
// ribbon's width axis is perpendicular to both the path and the view ray.
void AppendRibbon(const Trail& trail, engine::Vec3 cameraPosition,
                  std::vector<RibbonVertex>& vertices, std::vector<uint32_t>& indices);

}  // namespace gfx
