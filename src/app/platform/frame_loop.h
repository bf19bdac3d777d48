// How the window game's frames are driven. On a desktop the loop simply runs
// here until a frame says stop; a browser must get control back after every
// frame, so there each frame runs from the page's animation callback and the
// call never returns (whatever `frame` uses must live on the heap).
#pragma once

#include <functional>

namespace app {

// Calls `frame` once per displayed frame until it returns false.
void RunFrameLoop(std::function<bool()> frame);

}  // namespace app
