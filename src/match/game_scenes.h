// The game's two scenes, by name and build index, for the apps and the tests.
#pragma once

#include <span>

#include "engine/scene_manager.h"

struct GameScene {
  const char* name;
  int buildIndex;
  const char* file;  // relative to the runtime's assets folder
};

std::span<const GameScene> GameScenes();

// Files are relative to the runtime's assets folder.
void RegisterGameScenes(engine::SceneManager& scenes);
