// How fast the headless simulator plays on one core: simulated seconds per
// wall-clock second over a mix of whole matches, every mode at every level in
// both roles (the first overs choice, one fixed seed each), menu and bots
// included.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/sim/match_driver.h"
#include "app/sim/sim_options.h"

namespace {

void BM_MatchMix(benchmark::State& state) {
  double simulated = 0, wall = 0;
  int matches = 0, unfinished = 0;
  for (auto _ : state) {
    uint64_t seed = 0;
    for (int mode = 0; mode <= 5; ++mode) {
      for (int level = 0; level <= 2; ++level) {
        for (bool bat : {true, false}) {
          sim::SimOptions o;
          o.mode = mode;
          o.difficulty = level;
          o.wantBat = bat;
          auto t0 = std::chrono::steady_clock::now();
          sim::MatchRecord m = sim::PlayMatch(o, ++seed);
          wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
          simulated += m.simulatedSeconds;
          unfinished += !m.finished;
          ++matches;
        }
      }
    }
  }
  state.counters["simulatedPerWall"] = simulated / wall;
  state.counters["simulatedSecondsPerMatch"] = simulated / matches;
  state.counters["unfinished"] = unfinished;
}
BENCHMARK(BM_MatchMix)->Name("Simulator/MatchMix")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
