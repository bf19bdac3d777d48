/*
 * Translates SDL events into engine input and tells the caller what the window itself should do.
 * Touch and mouse positions pass through their own conversions, which scale to drawable pixels,
 * flip y and divide by the pixels per point, so both end in the same units.
 */
#include "app/platform/sdl_input.h"

#include <algorithm>

#include "engine/input.h"

namespace app {

using engine::Vec2;

float PixelsPerPoint(Vec2 window, Vec2 drawable, float displayDpi) {
  float highDpi = window.x > 0 ? drawable.x / window.x : 1;
  // The largest of the three wins: a 400 dpi display at window scale 1 gives 400 / 160 = 2.5,
  // while an unknown density of 0 leaves the window's scale.
  return std::max({1.0f, highDpi, displayDpi / kPointsPerInch});
}

Vec2 TouchToPoints(float nx, float ny, const InputGeometry& g) {
  // On an 800 x 400 drawable at 2 pixels per point, (0.25, 0.25) becomes (200, 300) pixels and
  // then (100, 150) points.
  return Vec2{nx * g.drawable.x, (1 - ny) * g.drawable.y} / g.pixelsPerPoint;
}

Vec2 MouseToPoints(float x, float y, const InputGeometry& g) {
  float sx = g.window.x > 0 ? g.drawable.x / g.window.x : 1;
  float sy = g.window.y > 0 ? g.drawable.y / g.window.y : 1;
  return Vec2{x * sx, g.drawable.y - y * sy} / g.pixelsPerPoint;
}

int EngineMouseButton(int sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

WindowAction FeedEvent(const SDL_Event& e, const InputGeometry& g, engine::Input& input) {
  switch (e.type) {
    case SDL_QUIT:
      return WindowAction::kQuit;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return WindowAction::kQuit;
      // A release that happens while another window has the focus may not arrive here, so held
      // input is dropped now.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Reset();
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return WindowAction::kResized;
      return WindowAction::kNone;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      int id = static_cast<int>(e.tfinger.fingerId);
      Vec2 p = TouchToPoints(e.tfinger.x, e.tfinger.y, g);
      if (e.type == SDL_FINGERDOWN) input.TouchDown(id, p);
      if (e.type == SDL_FINGERMOTION) input.TouchMove(id, p);
      if (e.type == SDL_FINGERUP) input.TouchUp(id, p);
      return WindowAction::kNone;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        input.MouseMove(MouseToPoints(float(e.motion.x), float(e.motion.y), g));
      return WindowAction::kNone;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID) {
        // The position goes in first, so the button changes at the event's own place even when no
        // motion event came before it.
        input.MouseMove(MouseToPoints(float(e.button.x), float(e.button.y), g));
        input.MouseButton(EngineMouseButton(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
      }
      return WindowAction::kNone;
    case SDL_KEYDOWN:
      // Repeats are dropped, so holding F11 toggles fullscreen once.
      if (e.key.repeat) return WindowAction::kNone;
      input.Key(e.key.keysym.sym);
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
        return WindowAction::kBack;
      if (e.key.keysym.sym == SDLK_F11) return WindowAction::kToggleFullscreen;
      if (e.key.keysym.sym == SDLK_F3) return WindowAction::kToggleFrameRate;
      return WindowAction::kNone;
    default:
      return WindowAction::kNone;
  }
}

}  // namespace app
