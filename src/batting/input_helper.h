// The touches of this frame, with the left mouse button standing in for one
// more finger so the game can be played with a mouse on desktop builds.
#pragma once

#include <optional>
#include <vector>

#include "engine/input.h"

class InputHelper {
 public:
  // The simulated touch of the previous frame; absent while the button is up.
  static std::optional<engine::Touch> lastFakeTouch;
  static void ResetClassState() { lastFakeTouch.reset(); }

  // The platform's touches, then the mouse's touch (finger id 0) while the
  // left button is down, goes down or comes up this frame.
  static std::vector<engine::Touch> GetTouches();
};
