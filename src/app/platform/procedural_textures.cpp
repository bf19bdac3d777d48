/*
 * Paints small pictures in code and hands them out by name. One table, kPainters, ties each name
 * to a paint function and an icon flag, and the three public functions only read that table.
 * Surfaces are filled pixel by pixel, while icons are described as yes-or-no tests on a point (u,
 * v), with v running down, which Icon samples into an alpha mask. Nothing is cached here, so each
 * PaintNamedTexture call paints its picture again.
 */
#include "app/platform/procedural_textures.h"

#include <algorithm>
#include <cmath>

#include "app/window/ground_textures.h"

namespace app {

using engine::Color;
using gfx::Image;
using gfx::Rgba8;
using gfx::ToRgba8;

namespace {

constexpr int kIconSize = 64;
constexpr Rgba8 kClear{255, 255, 255, 0};
constexpr Rgba8 kOpaque{255, 255, 255, 255};

Image Noisy(int size, Color base, float amount, float scale, uint32_t seed) {
  Image img(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // One offset for all three channels changes the brightness and leaves the tint mostly alone.
      // Dividing by scale means a larger scale gives broader blotches.
      float n = gfx::ValueNoise(x / scale, y / scale, seed) - 0.5f;
      img.Set(x, y, ToRgba8({base.r + n * amount, base.g + n * amount, base.b + n * amount, 1}));
    }
  }
  return img;
}

// Red leather with a raised cream seam round the sphere's equator (v = 0.5).
Image Ball() {
  Image img = Noisy(128, {0.62f, 0.06f, 0.07f}, 0.12f, 3, 11);
  const int mid = img.height / 2;
  for (int x = 0; x < img.width; ++x) {
    // With 128 rows mid is 64, so the solid seam covers rows 62 to 66, and the stitches below sit
    // at rows 60 and 68 in every fourth column.
    for (int dy = -2; dy <= 2; ++dy) img.Set(x, mid + dy, ToRgba8({0.93f, 0.88f, 0.78f}));
    if (x % 4 == 0) {
      img.Set(x, mid - 4, ToRgba8({0.9f, 0.85f, 0.75f}));
      img.Set(x, mid + 4, ToRgba8({0.9f, 0.85f, 0.75f}));
    }
  }
  return img;
}

// Pale willow with grain running along v.
Image Wood() {
  Image img(64, 256);
  for (int y = 0; y < img.height; ++y) {
    for (int x = 0; x < img.width; ++x) {
      // The noise is stretched 40 pixels along y against 6 across, so the grain lines wander
      // slowly down the length. The sine is moved into 0 to 1, so grain darkens the base by 0.06
      // at the most.
      float grain = std::sin(x * 0.9f + 3 * gfx::ValueNoise(x / 6.0f, y / 40.0f, 5)) * 0.5f + 0.5f;
      float g = 0.06f * grain;
      img.Set(x, y, ToRgba8({0.88f - g, 0.76f - g, 0.55f - g}));
    }
  }
  return img;
}

Image Checker() {
  Image img(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Squares are 8 pixels wide, 8 to a side; the even count keeps the pattern alternating where
      // the texture repeats.
      float v = ((x / 8 + y / 8) % 2) ? 0.85f : 0.55f;
      img.Set(x, y, ToRgba8({v, v, v}));
    }
  }
  return img;
}

// Kit pinstripes: mostly white so that the material colour shows through.
Image Stripes() {
  Image img(64, 64, kOpaque);
  // The width is a multiple of 16, so the spacing also holds across a repeat.
  for (int x = 0; x < 64; x += 16) img.FillRect(x, 0, x + 4, 64, ToRgba8({0.7f, 0.7f, 0.7f}));
  return img;
}

// Icons are painted at 4x and averaged down for smooth edges.
template <class Inside>
Image Icon(Inside inside) {
  Image img(kIconSize, kIconSize, kClear);
  const int ss = 4;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      int hits = 0;
      for (int sy = 0; sy < ss; ++sy) {
        for (int sx = 0; sx < ss; ++sx) {
          // Samples sit in the middle of each of the 16 sub-cells, in icon units from 0 to 1, so
          // shapes do not depend on kIconSize.
          float u = (x + (sx + 0.5f) / ss) / kIconSize, v = (y + (sy + 0.5f) / ss) / kIconSize;
          hits += inside(u, v);
        }
      }
      // Colour stays white even where alpha is 0, so blending neighbouring pixels brings in no
      // dark fringe. A pixel with 8 of 16 samples inside gets alpha 255 * 8 / 16 = 127.
      img.Set(x, y, {255, 255, 255, uint8_t(255 * hits / (ss * ss))});
    }
  }
  return img;
}

bool InTriangle(float u, float v, float ax, float ay, float bx, float by, float cx, float cy) {
  auto side = [&](float x0, float y0, float x1, float y1) {
    return (x1 - x0) * (v - y0) - (y1 - y0) * (u - x0);
  };
  // Each value tells by its sign on which side of an edge the point lies. A point is outside only
  // when the signs are mixed, so the corners may come in either winding, and a point on an edge
  // counts as inside.
  float d1 = side(ax, ay, bx, by), d2 = side(bx, by, cx, cy), d3 = side(cx, cy, ax, ay);
  bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

bool InCircle(float u, float v) {
  // 0.25 is the radius 0.5 squared, so the circle touches all four sides of the icon.
  return (u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f) <= 0.25f;
}

// A rounded plate over the whole icon, or only its rim: a toggle on and off.
bool InPlate(float u, float v, float inset) {
  const float r = 0.2f;
  // How far the point lies beyond an inner square, which is the plate shrunk by the corner radius.
  // With inset 0 that square reaches 0.3 from the centre: (0.9, 0.5) gives dx 0.1 and is inside,
  // while (0.98, 0.98) gives 0.18 both ways, 0.065 against 0.04, and is cut off by the corner.
  float dx = std::max(std::fabs(u - 0.5f) - (0.5f - inset - r), 0.0f);
  float dy = std::max(std::fabs(v - 0.5f) - (0.5f - inset - r), 0.0f);
  return dx * dx + dy * dy <= r * r;
}

bool InRim(float u, float v) {
  return InPlate(u, v, 0) && !InPlate(u, v, 0.09f);
}

// A thinner rim, to frame a chosen button without covering its text.
bool InFrame(float u, float v) {
  return InPlate(u, v, 0) && !InPlate(u, v, 0.04f);
}

// An arrow up the icon (v runs down), turned by `degrees` to the right:
// the path of a delivery after pitching.
bool InArrow(float u, float v, float degrees) {
  float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
  float x = u - 0.5f, y = v - 0.5f;
  // The sample point is turned back and tested against the upright arrow, which turns the drawn
  // arrow the other way. At 30 degrees the tip at (0.5, 0.1) shows up near (0.7, 0.15).
  float ru = 0.5f + c * x + s * y, rv = 0.5f - s * x + c * y;
  // The shaft starts at 0.4, inside the head whose base is at 0.44, so no gap opens between them.
  bool shaft = std::fabs(ru - 0.5f) < 0.08f && rv > 0.4f && rv < 0.88f;
  return shaft || InTriangle(ru, rv, 0.5f, 0.1f, 0.24f, 0.44f, 0.76f, 0.44f);
}

// A stadium seen from the stands: sky, the far stands and their boards, the
// striped outfield and the pitch narrowing away. Behind the menu.
Image Stadium() {
  const int w = 512, h = 256;
  Image img(w, h);
  for (int y = 0; y < h; ++y) {
    float v = float(y) / h;
    for (int x = 0; x < w; ++x) {
      float u = float(x) / w;
      Color c;
      if (v < 0.28f) {
        c = {0.35f + 0.3f * v, 0.55f + 0.3f * v, 0.85f};
      } else if (v < 0.5f) {
        float n = gfx::ValueNoise(x / 2.0f, y / 2.0f, 5);
        c = n > 0.72f ? Color{0.9f * n, 0.3f + 0.5f * u, 0.35f + 0.4f * (1 - u)}
                      : Color{0.28f + 0.1f * n, 0.3f + 0.1f * n, 0.34f + 0.1f * n};
      } else if (v < 0.53f) {
        c = (x / 40) % 2 ? Color{0.85f, 0.2f, 0.15f} : Color{0.95f, 0.8f, 0.2f};
      } else {
        // Mowing stripes converge on the far end; the pitch is a trapezoid.
        float depth = (v - 0.53f) / 0.47f;
        // Depth runs from 0 at the far edge to 1 at the bottom. The divisor grows with it from
        // 0.15 to 1, so stripes are narrow far away and wide up close.
        float across = (u - 0.5f) / (0.15f + 0.85f * depth);
        // Adding 100 keeps the number positive: at the far left corner across is about -3.3, which
        // gives 73.
        bool stripe = int(std::floor(across * 8 + 100)) % 2 == 0;
        c = stripe ? Color{0.22f, 0.55f, 0.22f} : Color{0.27f, 0.62f, 0.26f};
        if (std::fabs(u - 0.5f) < 0.02f + 0.08f * depth) c = {0.82f, 0.72f, 0.5f};
      }
      img.Set(x, y, ToRgba8(c));
    }
  }
  return img;
}

// Three stumps and their bails.
bool InStumps(float u, float v) {
  for (float x : {0.3f, 0.5f, 0.7f})
    if (std::fabs(u - x) < 0.055f && v > 0.22f && v < 0.9f) return true;
  return v > 0.12f && v < 0.18f && u > 0.24f && u < 0.76f;
}

// A bat standing on its toe, handle up.
bool InBat(float u, float v) {
  bool blade = std::fabs(u - 0.5f) < 0.14f && v > 0.36f && v < 0.92f;
  // Handle and blade overlap between 0.36 and 0.38, which joins them.
  bool handle = std::fabs(u - 0.5f) < 0.05f && v > 0.08f && v < 0.38f;
  return blade || handle;
}

// A cup on a stem and a foot.
bool InTrophy(float u, float v) {
  float dx = u - 0.5f, dy = v - 0.3f;
  // Straight sides down to v = 0.3, then the lower half of a disc of radius 0.3. It ends at 0.6,
  // so the stem, starting at 0.55, grows out of it.
  bool cup = v < 0.3f ? v > 0.1f && std::fabs(dx) < 0.3f : dx * dx + dy * dy < 0.09f;
  bool stem = std::fabs(dx) < 0.06f && v > 0.55f && v < 0.8f;
  bool foot = std::fabs(dx) < 0.22f && v > 0.8f && v < 0.9f;
  return cup || stem || foot;
}

// The painter is a plain function pointer, so a lambda in the table must not capture anything.
struct Painter {
  std::string_view name;
  bool icon;
  Image (*paint)();
};

const Painter kPainters[] = {
    {"grass", false, [] { return gfx::MakeGrassImage(512, 40, 4); }},
    {"pitch", false, [] { return gfx::MakePitchImage(128, 1024); }},
    {"crowd", false, [] { return gfx::MakeCrowdSheet(256, 128); }},
    {"ball", false, Ball},
    {"wood", false, Wood},
    {"checker", false, Checker},
    {"stripes", false, Stripes},
    {"concrete", false,
     [] {
       return Noisy(128, {0.6f, 0.6f, 0.62f}, 0.15f, 4, 23);
     }},
    {"circle", true, [] { return Icon(InCircle); }},
    {"pause", true,
     [] {
       return Icon([](float u, float v) {
         bool bar = (u > 0.25f && u < 0.42f) || (u > 0.58f && u < 0.75f);
         return bar && v > 0.2f && v < 0.8f;
       });
     }},
    {"play", true,
     [] {
       return Icon(
           [](float u, float v) { return InTriangle(u, v, 0.3f, 0.2f, 0.3f, 0.8f, 0.8f, 0.5f); });
     }},
    {"arrow_left", true,
     [] {
       return Icon(
           [](float u, float v) { return InTriangle(u, v, 0.7f, 0.2f, 0.7f, 0.8f, 0.25f, 0.5f); });
     }},
    {"stadium", false, Stadium},
    {"frame", true, [] { return Icon(InFrame); }},
    {"stumps", true, [] { return Icon(InStumps); }},
    {"bat", true, [] { return Icon(InBat); }},
    {"trophy", true, [] { return Icon(InTrophy); }},
    {"loft_on", true, [] { return Icon([](float u, float v) { return InPlate(u, v, 0); }); }},
    {"loft_off", true, [] { return Icon(InRim); }},
    {"arrow_straight", true,
     [] { return Icon([](float u, float v) { return InArrow(u, v, 0); }); }},
    {"arrow_leg_spin", true,
     [] { return Icon([](float u, float v) { return InArrow(u, v, 30); }); }},
    {"arrow_off_spin", true,
     [] { return Icon([](float u, float v) { return InArrow(u, v, -30); }); }},
    {"arrow_right", true,
     [] {
       return Icon(
           [](float u, float v) { return InTriangle(u, v, 0.3f, 0.2f, 0.3f, 0.8f, 0.75f, 0.5f); });
     }},
};

// The first match wins, so a second row with the same name would never be painted.
const Painter* Find(std::string_view name) {
  for (const Painter& p : kPainters) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

}  // namespace

bool PaintNamedTexture(std::string_view name, Image* out) {
  const Painter* p = Find(name);
  if (!p) return false;
  *out = p->paint();
  return true;
}

std::span<const std::string_view> NamedTextures() {
  // Built on the first call and kept for the life of the program, so the returned span stays
  // valid. The views point at the string literals in the table.
  static const auto names = [] {
    std::vector<std::string_view> v;
    for (const Painter& p : kPainters) v.push_back(p.name);
    return v;
  }();
  return names;
}

// An unknown name gives false, the same answer as a surface.
bool IsIcon(std::string_view name) {
  const Painter* p = Find(name);
  return p && p->icon;
}

}  // namespace app
