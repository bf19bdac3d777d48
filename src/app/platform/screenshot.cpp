#include "app/platform/screenshot.h"

#include <algorithm>
#include <cstring>

#include "app/platform/app_options.h"
#include "app/platform/scene_frame.h"
#include "app/platform/scene_renderer.h"
#include "app/window/render_target.h"

namespace app {

bool DrawScreenshot(SceneRenderer& drawing, engine::Scene& scene, int width, int height, float time,
                    Screenshot* out, std::string* error) {
  if (width <= 0 || height <= 0) {
    if (error) *error = "a screenshot needs a positive size";
    return false;
  }
  if (width > kMostScreenSide || height > kMostScreenSide ||
      int64_t(width) * height > kMostScreenPixels) {
    if (error) {
      *error = "a screenshot is at most " + std::to_string(kMostScreenSide) +
               " pixels a side and " + std::to_string(kMostScreenPixels) + " in all";
    }
    return false;
  }
  // Multisampling smooths the 3D edges only (the interface anti-aliases its
  // own), and its resolve is a blit a software GL compiles a shader for: a
  // scene with nothing 3D to show is drawn single-sampled, in one band (a
  // single-sampled frame is no bigger than a multisampled band).
  const int samples = HasSceneGeometry(scene) ? kScreenshotSamples : 0;
  const int rows = samples > 0 ? std::clamp(kScreenshotBandPixels / width, 1, height) : height;
  gfx::RenderTarget band;
  if (!band.Create(width, rows, samples, error) && !band.Create(width, rows, 0, error))
    return false;

  out->image = gfx::Image(width, height);
  out->bands = 0;
  const size_t stride = size_t(width) * 4;
  // GL counts rows from the bottom: each band holds the picture's rows
  // [bottom, bottom + rows), the picture moved down by `bottom`.
  for (int bottom = 0; bottom < height; bottom += rows) {
    band.Bind();
    gfx::RenderStats stats = drawing.Draw(scene, width, height, time, -bottom);
    if (out->bands++ == 0) out->stats = stats;
    gfx::Image part = band.Read();
    // The band's image row r (top first) is the picture's row
    // height - bottom - rows + r; rows past the picture's top are left out.
    for (int r = 0; r < rows; ++r) {
      const int y = height - bottom - rows + r;
      if (y >= 0)
        std::memcpy(&out->image.rgba[size_t(y) * stride], &part.rgba[size_t(r) * stride], stride);
    }
  }
  return true;
}

}  // namespace app
