#include "match/game_scenes.h"

namespace {

// The menu is index 0: the game starts there.
constexpr GameScene kScenes[] = {
    {"MainMenu", 0, "scenes/MainMenu.toml"},
    {"Cricket", 1, "scenes/Cricket.toml"},
};

}  // namespace

std::span<const GameScene> GameScenes() {
  return kScenes;
}

void RegisterGameScenes(engine::SceneManager& scenes) {
  for (const GameScene& s : kScenes) scenes.Register(s.name, s.buildIndex, s.file);
}
