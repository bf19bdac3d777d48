// The browser's frame loop: one frame per animation frame, paced by the page.
#include <emscripten.h>

#include "app/platform/frame_loop.h"

namespace app {

void RunFrameLoop(std::function<bool()> frame) {
  // Kept for the page's whole life: the loop outlives this call.
  auto* kept = new std::function<bool()>(std::move(frame));
  emscripten_set_main_loop_arg(
      [](void* arg) {
        if ((*static_cast<std::function<bool()>*>(arg))()) return;
        // A page cannot close itself: the page says the game has ended.
        emscripten_cancel_main_loop();
        EM_ASM(if (Module.onQuit) Module.onQuit(););
      },
      kept, 0, true);
}

}  // namespace app
