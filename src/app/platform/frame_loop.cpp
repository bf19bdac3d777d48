#include "app/platform/frame_loop.h"

namespace app {

// By value, as the browser's loop takes it to keep.
void RunFrameLoop(std::function<bool()> frame) {  // NOLINT(performance-unnecessary-value-param)
  while (frame()) {
  }
}

}  // namespace app
