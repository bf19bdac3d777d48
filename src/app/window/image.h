// An 8-bit RGBA image in memory, rows top to bottom, and the few drawing
// helpers the procedural textures are painted with.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace gfx {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba8&) const = default;
};

Rgba8 ToRgba8(engine::Color c);
// Component-wise blend, t = 0 gives a.
engine::Color Mix(engine::Color a, engine::Color b, float t);

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, top row first

  Image() = default;
  Image(int w, int h, Rgba8 fill = {});
  bool empty() const { return width <= 0 || height <= 0; }
  Rgba8 At(int x, int y) const;
  void Set(int x, int y, Rgba8 c);
  // Clipped axis-aligned rectangle, [x0, x1) x [y0, y1).
  void FillRect(int x0, int y0, int x1, int y1, Rgba8 c);
  void FillCircle(float cx, float cy, float radius, Rgba8 c);
  // Reverses the row order: GL reads bottom row first.
  void FlipVertically();
};

}  // namespace gfx
