// A representative cricket frame for diagnostics, tests and benchmarks:
// the full ground, eleven fielders (keeper and bowler included), two
// batsmen, two umpires, a ball with its trail and a small HUD.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/window/figure.h"
#include "app/window/ground.h"
#include "app/window/renderer.h"
#include "app/window/ui.h"

namespace gfx {

struct DemoScene {
  Renderer renderer;
  UiRenderer ui;
  GroundAssets ground;
  FigureMeshes figures;
  PoseLibrary poses;        // the game's own poses file
  std::string fontWarning;  // set when DejaVu was missing
};

// Needs a current GL ES 3.0 context and the assets folder's poses file;
// nullptr with a reason on failure.
std::unique_ptr<DemoScene> CreateDemoScene(std::string* error);

// The ball's flight this frame: trail points oldest first, the ball last.
std::vector<engine::Vec3> DemoBallPath(float time);
std::vector<FigureInput> DemoFigures(float time);
Frame DemoFrame(const DemoScene& scene, float time);
// HUD laid out for a window of the given size (pixels, y down).
std::vector<UiPrimitive> DemoUi(float width, float height);

struct DemoOptions {
  float time = 0.0f;  // seconds into the delivery
  bool trails = true;
  bool ui = true;
};

// Draws the demo into the bound framebuffer; stats cover scene and HUD.
RenderStats RenderDemo(DemoScene& scene, const DemoOptions& options, int width, int height);

}  // namespace gfx
