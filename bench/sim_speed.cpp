// How fast the headless simulator plays: simulated seconds per wall-clock
// second over a fixed set of seeded 50-over innings, menu and bots included,
// on one core.
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/sim/match_driver.h"
#include "app/sim/sim_options.h"

namespace {

constexpr int kSeeds = 8;

void BM_SimulatedMatches(benchmark::State& state) {
  sim::SimOptions options;
  options.mode = 2;
  options.oversIndex = 5;  // 50 overs
  double simulated = 0, wall = 0;
  int unfinished = 0;
  for (auto _ : state) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
      auto t0 = std::chrono::steady_clock::now();
      sim::MatchRecord m = sim::PlayMatch(options, seed);
      wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      simulated += m.simulatedSeconds;
      unfinished += !m.finished;
    }
  }
  state.counters["simulatedPerWall"] = simulated / wall;
  state.counters["simulatedSecondsPerMatch"] = simulated / (kSeeds * state.iterations());
  state.counters["unfinished"] = unfinished;
}
BENCHMARK(BM_SimulatedMatches)->Name("Simulator/Innings50Overs")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
