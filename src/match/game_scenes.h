// The game's two scenes, by name and build index, for the apps and the tests.
#pragma once

#include "engine/scene_manager.h"

// Files are relative to the runtime's assets folder.
void RegisterGameScenes(engine::SceneManager& scenes);
