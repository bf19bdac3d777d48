// The match store's budgets: saving a finished match on this machine's disk,
// opening a store of 10,000 matches and building the Records screen from it,
// and play that never touches the store (pages touched before the result).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <sstream>

#include "app/sim/match_driver.h"
#include "app/store/match_keeper.h"
#include "app/store/match_recorder.h"
#include "app/store/menu_plug.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "match/game_components.h"
#include "match/game_manager.h"
#include "match/game_scenes.h"
#include "menu/records_screen.h"

namespace {

namespace fs = std::filesystem;

// On the disk the program lives on (its build folder), not in a memory-backed /tmp.
struct BenchDir {
  fs::path path;
  BenchDir() {
    std::error_code ec;
    fs::path home = fs::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec || home.empty()) home = fs::current_path();
    std::string pattern = (home / "owc-bench-store-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~BenchDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

// A full match of one over an innings with its balls: what a player's save holds.
sim::MatchRecord SampleMatch(int n) {
  sim::MatchRecord m;
  m.mode = 1 + n % 5;
  m.difficulty = n % 3;
  m.oversPerInnings = 5;
  m.playerBatsFirst = n % 2 == 0;
  m.finished = true;
  for (int side = 0; side < 2; ++side) {
    sim::InningsRecord in;
    in.playerBats = (side == 0) == m.playerBatsFirst;
    for (int b = 0; b < 6 * 5; ++b) {
      sim::BallRecord ball;
      ball.over = b / 6;
      ball.ball = b % 6 + 1;
      ball.type = "Leg Spin";
      ball.speedKmh = 118.5f;
      ball.character = std::string(1, ".1246"[(b + n) % 5]);
      ball.fours = ball.character == "4";
      in.fours += ball.fours;
      in.runs += b % 4;
      ball.runsAfter = in.runs;
      ball.signals = {"four"};
      in.balls.push_back(ball);
    }
    in.overs = 5;
    in.endedBy = "overs";
    m.innings.push_back(in);
  }
  m.result = sim::ResultTexts{" One Wicket Match ",
                              n % 3 ? "YOU WIN THE MATCH" : " YOU LOSE THE MATCH!",
                              "Opponent Team",
                              "Score:40",
                              "Over:5",
                              "Wickets:0",
                              "Your Team",
                              "Score:41",
                              "Overs:5",
                              "Wickets:0"};
  return m;
}

void BM_SaveMatch(benchmark::State& state) {
  BenchDir dir;
  store::Store s = store::Store::OpenIn(dir.path, nullptr);
  const sim::MatchRecord m = SampleMatch(1);
  std::string error;
  for (auto _ : state) {
    if (!s.SaveMatch(m, {"2026-12-25 18:00:00", 1}, &error)) state.SkipWithError(error.c_str());
  }
  state.counters["balls"] = 60;
}
BENCHMARK(BM_SaveMatch)->Name("Store/SaveMatch")->Unit(benchmark::kMillisecond);

void BM_OpenAndBuildRecords(benchmark::State& state) {
  BenchDir dir;
  {
    store::Store s = store::Store::OpenIn(dir.path, nullptr);
    std::string error;
    for (int i = 0; i < 10000; ++i) s.SaveMatch(SampleMatch(i), {"2026-12-25 18:00:00", 1}, &error);
  }
  engine::Runtime rt;
  RegisterGameComponents(rt.registry());
  RegisterGameScenes(rt.scenes());
  rt.scenes().LoadNow("MainMenu");
  rt.Step(engine::kFixedFrame);
  engine::GameObject* panel = rt.scene().Find("RecordsPanel");
  if (!panel) {
    state.SkipWithError("the menu has no RecordsPanel");
    return;
  }
  panel->SetActive(true);
  RecordsScreen* screen = panel->GetComponent<RecordsScreen>();
  std::ostringstream said;
  for (auto _ : state) {
    store::MatchKeeper keeper(dir.path, said);
    store::PlugIntoMenu(keeper);
    screen->Open();
    rt.Step(engine::kFixedFrame);
    store::UnplugFromMenu();
  }
  state.counters["matches"] = static_cast<double>(screen->page().recent.size());
}
BENCHMARK(BM_OpenAndBuildRecords)
    ->Name("Store/OpenAndBuildRecords10000")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// A bot-played match with the window game's recorder: pages the store
// touched in frames before the result panel showed.
void BM_PlayTouchesNoStore(benchmark::State& state) {
  BenchDir dir;
  std::ostringstream said;
  double touched = 0, saved = 0, savePages = 0;
  for (auto _ : state) {
    store::MatchKeeper keeper(dir.path, said);
    store::MatchRecorder recorder(keeper, 3);
    sim::SimOptions o;
    o.mode = 3;
    const int64_t before = keeper.store().pagesTouched();
    sim::PlayMatch(o, 3, [&](engine::Runtime& rt) {
      recorder.AfterFrame(rt);
      GameManager* gm = GameManager::instance;
      bool result = rt.scene().name() == "Cricket" && gm && gm->GameOverCanvas &&
                    gm->GameOverCanvas->activeInHierarchy();
      if (!result) touched += static_cast<double>(keeper.store().pagesTouched() - before);
      return false;
    });
    saved += recorder.saved();
    savePages += static_cast<double>(keeper.store().pagesTouched() - before);
  }
  state.counters["pagesTouchedInPlay"] = touched;
  // What the one save at the result touched, to show the count sees a save.
  state.counters["pagesTouchedInAll"] = savePages;
  state.counters["saved"] = saved / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayTouchesNoStore)
    ->Name("Store/PlayTouchesNoStore")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
