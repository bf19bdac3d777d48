// The game is laid out for a screen held sideways. A phone held upright gets
// one clear message to turn it, and the game holds still until it is turned.
#pragma once

#include <vector>

#include "app/window/ui.h"
#include "engine/math.h"

namespace app {

// Taller than wide.
inline bool AsksToBeTurned(engine::Vec2 screen) {
  return screen.y > screen.x;
}

// The "turn your phone" screen for a drawable of this size (pixels, y down).
std::vector<gfx::UiPrimitive> TurnPhoneScreen(engine::Vec2 screen);

}  // namespace app
