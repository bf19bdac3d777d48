// Time to bring up the game's two scenes from their files, as the player waits
// for them: the file read, parsed and built, the old scene torn down and the
// new one's components woken.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"
#include "match/game_components.h"
#include "match/game_scenes.h"
#include "menu/main_menu.h"

namespace {

struct Game {
  engine::Runtime rt;
  Game() {
    RegisterGameComponents(rt.registry());
    RegisterGameScenes(rt.scenes());
    MainMenu::ResetMatchSettings();
  }
};

void LoadEachIteration(benchmark::State& state, const char* scene) {
  Game game;
  size_t objects = 0;
  for (auto _ : state) {
    engine::LoadResult r = game.rt.scenes().LoadNow(scene);
    if (!r) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    objects = game.rt.scene().objectCount();
  }
  state.counters["objects"] = static_cast<double>(objects);
}

// LoadNow replaces the scene loaded by the previous iteration, as a reload does.
void BM_LoadCricket(benchmark::State& state) {
  LoadEachIteration(state, "Cricket");
}
BENCHMARK(BM_LoadCricket)->Name("SceneLoad/Cricket")->Unit(benchmark::kMillisecond);

void BM_LoadMainMenu(benchmark::State& state) {
  LoadEachIteration(state, "MainMenu");
}
BENCHMARK(BM_LoadMainMenu)->Name("SceneLoad/MainMenu")->Unit(benchmark::kMillisecond);

// The share of the file alone: read, parse, objects and components created and
// configured, none woken, nothing torn down in the timing.
void BM_BuildCricketFromFile(benchmark::State& state) {
  Game game;
  const std::string path = game.rt.config().assetsDir + "/scenes/Cricket.toml";
  for (auto _ : state) {
    auto scene = std::make_unique<engine::Scene>(game.rt, "Cricket", 1);
    engine::LoadResult r = engine::BuildSceneFromFile(*scene, path, game.rt.registry());
    if (!r) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildCricketFromFile)
    ->Name("SceneLoad/CricketFileOnly")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
