// Screen-space UI drawn through Dear ImGui draw lists (no ImGui widgets).
// All coordinates are window pixels with y DOWN from the window's top-left
// corner; on high-DPI screens pass the pixel scale and the UI stays the same
// physical size.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/window/frame.h"

namespace gfx {

class Renderer;

enum class TextAlign { kLeft, kCenter, kRight };

struct UiRect {
  float x = 0, y = 0, w = 0, h = 0;
  engine::Color color;
  float rounding = 0;
};

// A texture (or a flat colour when texture is 0) shown from the left edge up
// to `fill` of its width: meters and progress bars.
struct UiImage {
  float x = 0, y = 0, w = 0, h = 0;
  TextureId texture = 0;
  engine::Color tint;
  float fill = 1;
  engine::Vec2 uv0{0, 0}, uv1{1, 1};
  float rounding = 0;
};

// `x` is the left edge, centre or right edge depending on `align`; `y` is the
// top of the line, or its middle when `middle` is set.
struct UiText {
  float x = 0, y = 0;
  std::string text;
  float size = 32;  // pixel height of a line
  engine::Color color;
  TextAlign align = TextAlign::kLeft;
  bool middle = false;
};

struct UiLine {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float thickness = 1;
  engine::Color color;
};

// Filled, or only its ring when `thickness` is above 0.
struct UiCircle {
  float x = 0, y = 0, radius = 0;
  engine::Color color;
  float thickness = 0;
};

using UiPrimitive = std::variant<UiRect, UiImage, UiText, UiLine, UiCircle>;

// Where DejaVu Sans Bold is expected.
std::string DejaVuBoldPath();

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Loads DejaVu Sans Bold (or the font at `fontPath`); if it is missing or
  // not a font ImGui can use, `warning` says so in one line and ImGui's
  // built-in font is used. False only when GL objects cannot be created.
  bool Init(std::string* error, std::string* warning,
            const std::string& fontPath = DejaVuBoldPath());
  bool hasDejaVu() const { return hasDejaVu_; }

  // Draws over the bound framebuffer; `renderer` resolves image textures.
  // `originY` places the picture as Renderer::Render's does.
  RenderStats Render(const std::vector<UiPrimitive>& items, const Renderer& renderer,
                     float windowWidth, float windowHeight, float pixelScale = 1, int originY = 0);

  // Pixel width of `text` at `size`, for layout.
  float MeasureText(const std::string& text, float size) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool hasDejaVu_ = false;
};

}  // namespace gfx
