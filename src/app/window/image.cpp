/*
 * Stores pixels as packed RGBA bytes and paints opaque shapes over them. Shapes replace what is
 * there, alpha included, without blending, so later calls cover earlier ones. Set drops pixels
 * outside the image, which lets painters run past its edges.
 */
#include "app/window/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace gfx {

// Clamping first keeps out-of-range colours from wrapping in the cast: 1.08 gives 255, not a dark
// value. 0.5 rounds to 128.
static uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::lround(engine::Clamp01(v) * 255.0f));
}

Rgba8 ToRgba8(engine::Color c) {
  return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t),
          engine::Lerp(a.a, b.a, t)};
}

// Widening w to size_t first keeps the byte count from overflowing int.
Image::Image(int w, int h, Rgba8 fill) : width(w), height(h), rgba(size_t(w) * h * 4) {
  for (size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = fill.r;
    rgba[i + 1] = fill.g;
    rgba[i + 2] = fill.b;
    rgba[i + 3] = fill.a;
  }
}

// Outside the image this reads as transparent black.
Rgba8 Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

// An inverted or fully outside rectangle leaves the loops with nothing to do.
void Image::FillRect(int x0, int y0, int x1, int y1, Rgba8 c) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width);
  y1 = std::min(y1, height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) Set(x, y, c);
}

void Image::FillCircle(float cx, float cy, float radius, Rgba8 c) {
  int x0 = int(std::floor(cx - radius)), x1 = int(std::ceil(cx + radius));
  int y0 = int(std::floor(cy - radius)), y1 = int(std::ceil(cy + radius));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      // Tests pixel centres, so a very small circle that covers no centre paints nothing.
      if (dx * dx + dy * dy <= radius * radius) Set(x, y, c);
    }
  }
}

void Image::FlipVertically() {
  size_t stride = size_t(width) * 4;
  std::vector<uint8_t> row(stride);
  // Stops at half height, or rows would be swapped back. With 5 rows, 0 and 4 swap, 1 and 3 swap,
  // and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &rgba[y * stride];
    uint8_t* b = &rgba[(height - 1 - y) * stride];
    std::memcpy(row.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, row.data(), stride);
  }
}

}  // namespace gfx
