// Time to bring up the game's two scenes from their files, as the player waits
// for them: the file read, parsed and built, the old scene torn down and the
// new one's components woken.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"
#include "match/class_wide_state.h"
#include "match/game_components.h"
#include "match/game_scenes.h"

namespace {

struct Game {
  engine::Runtime rt;
  Game() {
    RegisterGameComponents(rt.registry());
    RegisterGameScenes(rt.scenes());
    ResetClassWideState();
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

// LoadNow replaces the scene loaded by the previous iteration, as a reload does
// (the file read again, its parse reused while it reads the same).
void BM_LoadCricket(benchmark::State& state) {
  LoadEachIteration(state, "Cricket");
}
BENCHMARK(BM_LoadCricket)->Name("SceneLoad/Cricket")->Unit(benchmark::kMillisecond);

void BM_LoadMainMenu(benchmark::State& state) {
  LoadEachIteration(state, "MainMenu");
}
BENCHMARK(BM_LoadMainMenu)->Name("SceneLoad/MainMenu")->Unit(benchmark::kMillisecond);

// A first load: the file's text parsed and built, objects and components
// created and configured, none woken, nothing torn down in the timing. Later
// loads of an unchanged file reuse its parse (the figures above).
void BM_BuildCricketFirstTime(benchmark::State& state) {
  Game game;
  std::ifstream in(game.rt.config().assetsDir + "/scenes/Cricket.toml", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  for (auto _ : state) {
    auto scene = std::make_unique<engine::Scene>(game.rt, "Cricket", 1);
    engine::LoadResult r =
        engine::BuildSceneFromText(*scene, source, "Cricket.toml", game.rt.registry());
    if (!r) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    state.PauseTiming();
    scene.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildCricketFirstTime)
    ->Name("SceneLoad/CricketFirstTime")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
