#include "presentation/fps_display.h"

#include <string>

#include "engine/format.h"
#include "engine/immediate_gui.h"
#include "engine/runtime.h"

namespace {

// Each frame moves the smoothed value this fraction of the way to the new frame time.
constexpr float kSmoothing = 0.1f;

// "16.7 ms (60 fps)" for a frame time of 1/60 s.
std::string FpsText(float frameSeconds) {
  return engine::FormatNumber(frameSeconds * 1000.0f, "0.0") + " ms (" +
         engine::FormatNumber(1.0f / frameSeconds, "0.") + " fps)";
}

}  // namespace

void fpsDisplay::Update() {
  // Real frame time: a paused game still draws frames.
  deltaTime += (engine::time().unscaledDeltaTime - deltaTime) * kSmoothing;
}

void fpsDisplay::OnGUI() {
  const engine::Vec2 screen = engine::rt().screenSize();
  const int w = static_cast<int>(screen.x);
  const int h = static_cast<int>(screen.y);
  const int height = h * 2 / 100;  // whole pixels, like the font size
  engine::GuiLabel({0, 0, static_cast<float>(w), static_cast<float>(height)}, FpsText(deltaTime),
                   h * 2 / 20, engine::Color::White(), engine::TextAnchor::UpperLeft);
}
