// SDL's events as the engine's input. The engine counts points (pixels of the
// drawable, high-DPI, surface over its pixels per point) with y upwards; SDL
// gives window coordinates, or fractions of the window for touches, with y
// downwards.
//
// Touches feed the engine's fingers; the mouse feeds the engine's mouse,
// which the game reads as a finger of its own. SDL's mouse events made up
// from touches are dropped so that one finger is not seen twice.
#pragma once

#include <SDL.h>

#include "engine/math.h"

namespace engine {
class Input;
}

namespace app {

struct InputGeometry {
  engine::Vec2 window;       // SDL window size in screen coordinates
  engine::Vec2 drawable;     // its framebuffer in pixels
  float pixelsPerPoint = 1;  // see PixelsPerPoint
};

// Points per inch: a phone's density-independent pixel (a browser's CSS pixel on a phone).
constexpr float kPointsPerInch = 160;

// The drawable's pixels per point: the window's own high-DPI scale (a browser's device pixel
// ratio), or the display's density over kPointsPerInch when that is larger; never below 1, so a
// desktop monitor keeps a point per pixel. `displayDpi` is 0 when the display does not say.
float PixelsPerPoint(engine::Vec2 window, engine::Vec2 drawable, float displayDpi);

// A touch at a fraction of the window, e.g. (0.25, 0.25) near the top left, in points.
engine::Vec2 TouchToPoints(float nx, float ny, const InputGeometry& g);
// A mouse position in window coordinates, in points.
engine::Vec2 MouseToPoints(float x, float y, const InputGeometry& g);
// SDL_BUTTON_LEFT/RIGHT/MIDDLE as the engine's 0/1/2; -1 for others.
int EngineMouseButton(int sdlButton);

// What the event asks of the window itself, beyond the input it fed.
enum class WindowAction { kNone, kQuit, kBack, kToggleFullscreen, kToggleFrameRate, kResized };

WindowAction FeedEvent(const SDL_Event& event, const InputGeometry& geometry, engine::Input& input);

}  // namespace app
