#include "app/platform/frame_loop.h"

namespace app {

void RunFrameLoop(std::function<bool()> frame) {
  while (frame()) {
  }
}

}  // namespace app
