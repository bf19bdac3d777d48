/*
 * Lays out the turn message as a list of rectangles and two texts, back to front, with the
 * full-screen backdrop first.
 */
#include "app/platform/screen_shape.h"

#include <algorithm>

namespace app {

namespace {
constexpr engine::Color kBackdrop{0.05f, 0.09f, 0.16f, 1};
constexpr engine::Color kPhone{0.93f, 0.95f, 0.97f, 1};
constexpr engine::Color kGlass{0.10f, 0.32f, 0.18f, 1};
constexpr engine::Color kHint{0.80f, 0.85f, 0.92f, 1};
}  // namespace

std::vector<gfx::UiPrimitive> TurnPhoneScreen(engine::Vec2 screen) {
  // Sizes hang on u, a twentieth of the shorter side: at 720 x 1280 u is 36, so the phone is 324 x
  // 162 with its left edge at 198.
  const float w = screen.x, h = screen.y, u = std::min(w, h) / 20;
  std::vector<gfx::UiPrimitive> out;
  out.push_back(gfx::UiRect{0, 0, w, h, kBackdrop, 0});
  // A phone lying on its side, the way to hold it.
  const float pw = 9 * u, ph = 4.5f * u, px = (w - pw) / 2, py = h * 0.32f - ph / 2;
  out.push_back(gfx::UiRect{px, py, pw, ph, kPhone, u * 0.7f});
  out.push_back(
      gfx::UiRect{px + u * 0.8f, py + u * 0.4f, pw - u * 1.6f, ph - u * 0.8f, kGlass, u * 0.3f});
  gfx::UiText title;
  title.text = "Turn your phone sideways";
  title.size = 1.3f * u;
  title.color = kPhone;
  title.align = gfx::TextAlign::kCenter;
  title.x = w / 2;
  title.y = h * 0.5f;
  title.middle = true;
  out.push_back(title);
  // Copying the title keeps its centring and x; only what differs is set below.
  gfx::UiText hint = title;
  hint.text = "The match waits until you do";
  hint.size = 0.9f * u;
  hint.color = kHint;
  hint.y = h * 0.58f;
  hint.middle = false;
  out.push_back(hint);
  return out;
}

}  // namespace app
