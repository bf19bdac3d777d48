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
    for (int i = 0; i < sim::kMixCells; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      sim::MatchRecord m = sim::PlayMatch(sim::WithMixCell({}, i), static_cast<uint64_t>(i) + 1);
      wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      simulated += m.simulatedSeconds;
      unfinished += !m.finished;
      ++matches;
    }
  }
  state.counters["simulatedPerWall"] = simulated / wall;
  state.counters["simulatedSecondsPerMatch"] = simulated / matches;
  state.counters["unfinished"] = unfinished;
}
BENCHMARK(BM_MatchMix)->Name("Simulator/MatchMix")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
