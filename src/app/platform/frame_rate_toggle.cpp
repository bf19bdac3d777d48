/*
 * Sets the active state of live objects carrying an fpsDisplay, skipping those whose own flag
 * already matches `shown`.
 */
#include "app/platform/frame_rate_toggle.h"

#include "engine/object.h"
#include "engine/scene.h"
#include "presentation/fps_display.h"

namespace app {

void ShowFrameRate(engine::Scene& scene, bool shown) {
  for (const auto& o : scene.objects()) {
    if (!o->destroyed() && o->GetComponent<fpsDisplay>() && o->activeSelf() != shown)
      o->SetActive(shown);
  }
}

}  // namespace app
