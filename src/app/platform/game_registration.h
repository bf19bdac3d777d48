// What the game adds to a fresh runtime: its components and its two scenes.
// The game's own registration functions are called once they exist in the
// source tree; until then the scenes are registered here by file.
#pragma once

#include <functional>

namespace engine {
class Runtime;
}

namespace app {

using GameRegistration = std::function<void(engine::Runtime&)>;

void RegisterGame(engine::Runtime& runtime);

}  // namespace app
