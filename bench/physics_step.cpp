// One physics step of a match in flight, through engine::physics::World and through a bare
// Bullet world holding the same bodies, so the wrapper's cost reads as a ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bare_bullet_match.h"
#include "engine/physics/world.h"

namespace {

using namespace engine;
using namespace engine::physics;
using bare::MatchScript;

// The script through the engine's world, contact events included.
struct WrappedMatch {
  World world;
  BodyId ball = 0, bat = 0;
  int step = 0;
  long contacts = 0;

  WrappedMatch() {
    MatchScript::Bodies b = MatchScript::Describe();
    for (const BodyDesc& d : b.fixed) world.Create(d);
    bat = world.Create(b.bat);
    ball = world.Create(b.ball);
    world.SetVelocity(ball, MatchScript::BallVelocity());
  }

  void Step() {
    if (++step % MatchScript::kDeliverySteps == 0) {
      world.SetPose(ball, MatchScript::BallStart(), {});
      world.SetVelocity(ball, MatchScript::BallVelocity());
      world.SetAngularVelocity(ball, {});
    }
    world.SetPose(bat, MatchScript::BatPosition(step), Quat::Identity());
    world.Step(kFixedStep);
    contacts += static_cast<long>(world.Contacts().size());
  }
  long Contacts() const { return contacts; }
};

template <class Match>
void BM_MatchStep(benchmark::State& state) {
  auto match = std::make_unique<Match>();
  for (auto _ : state) match->Step();
  state.SetItemsProcessed(state.iterations());
  // Shows the script keeps the ball busy: contacts reported per delivery (-1: not collected).
  if (match->Contacts() >= 0) {
    state.counters["contacts/delivery"] =
        static_cast<double>(match->Contacts()) * MatchScript::kDeliverySteps / state.iterations();
  }
}
BENCHMARK_TEMPLATE(BM_MatchStep, WrappedMatch)->Name("PhysicsStep/Wrapped");
BENCHMARK_TEMPLATE(BM_MatchStep, bare::BareMatch)->Name("PhysicsStep/BareBullet");

// Prints the wrapped step's time over the bare one's after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration)
        seconds_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto wrapped = seconds_.find("PhysicsStep/Wrapped");
    auto bare = seconds_.find("PhysicsStep/BareBullet");
    if (wrapped != seconds_.end() && bare != seconds_.end() && bare->second > 0)
      std::printf("wrapper / bare Bullet step time: %.2f\n", wrapped->second / bare->second);
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
