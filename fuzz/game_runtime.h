// A fresh runtime with every component and scene of the game registered, as
// the programs make it, for the fuzz targets.
#pragma once

#include <memory>

#include "engine/runtime.h"
#include "match/game_components.h"
#include "match/game_scenes.h"

inline std::unique_ptr<engine::Runtime> MakeGameRuntime() {
  auto rt = std::make_unique<engine::Runtime>();
  rt->log().echo = false;
  RegisterGameComponents(rt->registry());
  RegisterGameScenes(rt->scenes());
  return rt;
}
