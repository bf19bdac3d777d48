// The active scene drawn offscreen into an Image, a band of rows at a time:
// only one band's multisampled colour and depth exist at once (a whole
// 1280 x 720 frame's, four samples deep, would be 30 MB).
#pragma once

#include <string>

#include "app/window/frame.h"
#include "app/window/image.h"

namespace engine {
class Scene;
}

namespace app {

class SceneRenderer;

struct Screenshot {
  gfx::Image image;        // top row first
  gfx::RenderStats stats;  // of one whole frame's submission
  int bands = 0;
};

// Pixels per multisampled band, and so the rows of each at a given width.
constexpr int kScreenshotBandPixels = 256 * 1024;
constexpr int kScreenshotSamples = 4;

// Needs a current GL context; false with a reason when no framebuffer can
// be made.
bool DrawScreenshot(SceneRenderer& drawing, engine::Scene& scene, int width, int height, float time,
                    Screenshot* out, std::string* error);

}  // namespace app
