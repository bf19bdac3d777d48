// The frame-rate read-out (the scene's fpsDisplay objects) is a developer's
// view: F3 or --frame-rate shows it, in every scene loaded after as well.
#pragma once

namespace engine {
class Scene;
}

namespace app {

// Shows or hides every object of the scene that carries an fpsDisplay.
void ShowFrameRate(engine::Scene& scene, bool shown);

}  // namespace app
