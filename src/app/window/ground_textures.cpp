/*
 * Paints the ground's textures pixel by pixel into Image buffers, using integer hashes in place of
 * a random generator. The same arguments give the same picture, because each hash depends just on
 * its coordinates and a fixed seed. The grass and pitch painters pick a base colour per pixel,
 * then scale its brightness with smooth noise plus fine per-pixel grain. The crowd painter instead
 * draws rectangles and circles back to front, so its order of calls matters.
 */
#include "app/window/ground_textures.h"

#include <array>
#include <cmath>

namespace gfx {

namespace {

// Negative coordinates are fine: they convert to unsigned and the arithmetic wraps, which is well
// defined. The shifts feed high bits into the low ones, which callers take by mask or modulo.
uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// Keeps 24 bits because a float holds that many exactly, so the result can't round up to 1.
float Hash01(int x, int y, uint32_t seed) {
  return (Hash(x, y, seed) & 0xFFFFFF) / 16777216.0f;
}

Rgba8 Shade(engine::Color c, float k) {
  return ToRgba8({c.r * k, c.g * k, c.b * k, c.a});
}

}  // namespace

// Blends the hashes of the four surrounding lattice points.
float ValueNoise(float x, float y, uint32_t seed) {
  // Floor, not a plain cast: a cast would round -0.5 to 0 and break the noise left of the field's
  // centre, where x is negative.
  int ix = int(std::floor(x)), iy = int(std::floor(y));
  float fx = x - ix, fy = y - iy;
  // Smoothstep weights flatten the slope at lattice points, so cell borders don't show as creases;
  // 0.25 becomes 0.15625 and 0.5 stays 0.5.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
  float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
  return engine::Lerp(engine::Lerp(a, b, fx), engine::Lerp(c, d, fx), fy);
}

Image MakeGrassImage(int size, float metres, float stripeMetres) {
  const engine::Color light{0.31f, 0.53f, 0.21f}, dark{0.24f, 0.43f, 0.16f};
  Image img(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float mx = (x + 0.5f) / size * metres - metres / 2;
      float my = (y + 0.5f) / size * metres;
      // The half shift centres a light stripe on x = 0. With 4 m stripes, -2 to 2 m gives index 0
      // (light) and 2 to 6 m gives 1 (dark); -6 to -2 m gives -1, whose remainder is -1, so it is
      // dark too.
      bool stripe = int(std::floor(mx / stripeMetres + 0.5f)) % 2 == 0;
      engine::Color c = stripe ? light : dark;
      float n = 0.9f + 0.12f * ValueNoise(mx * 0.4f, my * 0.4f, 7) + 0.06f * Hash01(x, y, 11);
      img.Set(x, y, Shade(c, n));
    }
  }
  return img;
}

Image MakePitchImage(int width, int height) {
  const engine::Color clay{0.78f, 0.70f, 0.48f}, grass{0.52f, 0.60f, 0.32f};
  Image img(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float u = (x + 0.5f) / width, v = (y + 0.5f) / height;
      float edge = std::fabs(u - 0.5f) * 2;  // 0 centre, 1 edge
      // Grass starts 55% of the way from centre to edge and adds up to about 0.79 at the edge;
      // noise adds up to 0.25 more, so the sum is clamped before mixing.
      float green =
          engine::Clamp01((edge - 0.55f) * 2.2f) * 0.8f + 0.25f * ValueNoise(u * 12, v * 90, 3);
      engine::Color c = Mix(clay, grass, engine::Clamp01(green));
      // Footmarks darken the ends, where bowlers land and batsmen stand.
      float ends = std::min(v, 1 - v);
      // The wear peaks a tenth of the length from each end and fades to nothing 1/18 of the length
      // either side, so it covers about 0.044 to 0.156. It also fades towards the side edges.
      float worn = engine::Clamp01(1 - std::fabs(ends - 0.1f) * 18) * (1 - edge) * 0.25f;
      float n = 0.92f + 0.1f * ValueNoise(u * 40, v * 300, 5) + 0.05f * Hash01(x, y, 9) - worn;
      img.Set(x, y, Shade(c, n));
    }
  }
  return img;
}

Image MakeCrowdSheet(int fw, int fh) {
  const std::array<engine::Color, 8> shirts = {{{0.85f, 0.15f, 0.15f},
                                                {0.15f, 0.35f, 0.85f},
                                                {0.95f, 0.85f, 0.2f},
                                                {0.95f, 0.95f, 0.95f},
                                                {0.2f, 0.65f, 0.3f},
                                                {0.95f, 0.5f, 0.1f},
                                                {0.55f, 0.2f, 0.6f},
                                                {0.1f, 0.1f, 0.15f}}};
  const std::array<engine::Color, 4> skins = {
      {{0.96f, 0.80f, 0.65f}, {0.80f, 0.60f, 0.42f}, {0.55f, 0.38f, 0.25f}, {0.35f, 0.24f, 0.16f}}};
  const int frames = kCrowdColumns * kCrowdRows;
  Image img(fw * kCrowdColumns, fh * kCrowdRows);
  const int rows = 4, perRow = 10;
  const float cellW = float(fw) / perRow, cellH = float(fh) / rows;
  for (int f = 0; f < frames; ++f) {
    int ox = (f % kCrowdColumns) * fw, oy = (f / kCrowdColumns) * fh;
    for (int r = 0; r < rows; ++r) {
      // Seat row: a concrete step with a darker riser.
      int y0 = oy + int(r * cellH), y1 = oy + int((r + 1) * cellH);
      img.FillRect(ox, y0, ox + fw, y1, ToRgba8({0.42f, 0.44f, 0.50f}));
      img.FillRect(ox, y1 - int(cellH * 0.18f), ox + fw, y1, ToRgba8({0.30f, 0.31f, 0.36f}));
      for (int i = 0; i < perRow; ++i) {
        // The id leaves out the frame number, so a spectator keeps the same seat, clothes and
        // phase throughout the flip-book.
        int id = r * perRow + i;
        if (Hash01(id, 0, 21) < 0.12f) continue;  // an empty seat
        float cx = ox + (i + 0.5f + (r % 2) * 0.3f) * cellW;
        float base = y1 - cellH * 0.2f;
        // Everyone waves on their own phase; a frame advances it by 1/8 turn.
        float phase = Hash01(id, 1, 23) * 6.2832f + f * 6.2832f / frames;
        float wave = std::sin(phase);
        float bob = std::max(wave, 0.0f) * cellH * 0.1f;
        Rgba8 shirt = ToRgba8(shirts[Hash(id, 2, 25) % shirts.size()]);
        Rgba8 skin = ToRgba8(skins[Hash(id, 3, 27) % skins.size()]);
        float bodyW = cellW * 0.55f, bodyH = cellH * 0.45f;
        float top = base - bodyH - bob;
        img.FillRect(int(cx - bodyW / 2), int(top), int(cx + bodyW / 2), int(base), shirt);
        img.FillCircle(cx, top - cellH * 0.13f, cellH * 0.14f, skin);
        // Arms: raised and swaying when the wave is up, at the sides otherwise.
        float armLen = cellH * 0.4f;
        for (int side = -1; side <= 1; side += 2) {
          float sx = cx + side * bodyW * 0.45f;
          // Angles run from straight up: 0.15 to 0.5 rad is a raised arm, while 3.1 is nearly pi
          // and hangs down.
          float ang = wave > 0 ? (0.15f + 0.35f * wave) * side : 3.1f * side;
          // The arm is a chain of overlapping dots, the outermost in skin colour as the hand.
          for (float t = 0; t <= 1; t += 0.1f) {
            float px = sx + std::sin(ang) * armLen * t, py = top + 2 - std::cos(ang) * armLen * t;
            img.FillCircle(px, py, cellW * 0.07f, t > 0.85f ? skin : shirt);
          }
        }
      }
    }
  }
  return img;
}

}  // namespace gfx
