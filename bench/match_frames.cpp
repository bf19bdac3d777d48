// The frames of whole matches weighed by what is going on in them. The
// simulator's bots play a mix of every mode, level and role; each frame is
// sorted by kind (menu, wait, run-up, ball in flight, after a hit with the
// fielders chasing, cut-scene) and timed beside bare Bullet advancing the same
// bodies from the same states (bare_scene.h). The counters give each kind's
// cost a frame, live and bare, and its share of a match's frames.
//
// Under callgrind (OWC_CALLGRIND=frame|bare, OWC_CALLGRIND_KIND=one of the
// kinds' names) collection is on for that kind's frames alone, live or bare,
// and the program prints how many it measured; OWC_MIX_EVERY=N plays every
// Nth match of the mix only, to keep valgrind's run short. OWC_IDLE_SHORTCUTS=0
// steps every body every step, as before idle steps were skipped.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/sim/match_driver.h"
#include "app/sim/sim_options.h"
#include "ball/ball_controller.h"
#include "bare_scene.h"
#include "engine/physics_components.h"
#include "engine/runtime.h"
#include "match/game_manager.h"

namespace {

enum Kind { kMenu, kWait, kRunUp, kInFlight, kAfterHit, kCutScene, kKinds };
constexpr std::array<const char*, kKinds> kKindNames{"menu",   "wait",     "runup",
                                                     "flight", "afterhit", "cutscene"};

// What the coming frame is about, from the game's own flags.
class FrameKinds {
 public:
  Kind Next(engine::Runtime& rt) {
    if (rt.scene().name() != "Cricket" || !GameManager::instance) {
      released_ = false;
      return kMenu;
    }
    if (sim::CutScenePlaying(rt)) return kCutScene;
    if (!GameManager::ThrowButtonPressed) {
      released_ = false;
      return kWait;
    }
    BallControllerScript* ball = BallControllerScript::instance;
    if (ball && ball->IsBallHit()) return kAfterHit;
    if (ball && ball->IsBallThrown()) {
      released_ = true;
      return kInFlight;
    }
    // Released and dead, waiting for the reset; or the bowler still running in.
    return released_ ? kWait : kRunUp;
  }

 private:
  bool released_ = false;
};

// Every mode, level and role at the first overs choice, one fixed seed each.
std::vector<sim::SimOptions> Mix(int every) {
  std::vector<sim::SimOptions> mix;
  for (int i = 0; i < sim::kMixCells; i += every) {
    sim::SimOptions o = sim::WithMixCell({}, i);
    o.seed = static_cast<uint64_t>(i) + 1;
    mix.push_back(o);
  }
  return mix;
}

bool IdleShortcuts() {
  const char* v = std::getenv("OWC_IDLE_SHORTCUTS");
  return !v || std::strcmp(v, "0") != 0;
}

struct Tally {
  std::array<double, kKinds> liveNs{}, bareNs{};
  std::array<long, kKinds> frames{};
  // Frames whose bodies the bare world left within a millimetre of where the scene's frame did.
  std::array<long, kKinds> same{};
};

constexpr float kSameWithin = 0.001f;

// The bare world for the running scene, rebuilt when the scene is loaded again.
bare::SceneMirror& MirrorOf(engine::Runtime& rt, std::unique_ptr<bare::SceneMirror>& mirror) {
  long load = rt.scenes().loadCount();
  if (!mirror || !mirror->Mirrors(rt.scene(), load))
    mirror = std::make_unique<bare::SceneMirror>(rt.scene(), load);
  mirror->Mirror();
  return *mirror;
}

double Since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
}

void PlayMix(Tally& t) {
  for (const sim::SimOptions& o : Mix(1)) {
    FrameKinds kinds;
    std::unique_ptr<bare::SceneMirror> mirror;
    Kind kind = kMenu;
    std::chrono::steady_clock::time_point t0;
    sim::FrameProbe probe;
    const bool shortcuts = IdleShortcuts();
    probe.before = [&](engine::Runtime& rt) {
      rt.physics().world().SetIdleShortcuts(shortcuts);
      kind = kinds.Next(rt);
      if (kind != kMenu) {
        bare::SceneMirror& m = MirrorOf(rt, mirror);
        auto b0 = std::chrono::steady_clock::now();
        m.Frame();
        t.bareNs[kind] += Since(b0);
      }
      t0 = std::chrono::steady_clock::now();
    };
    probe.after = [&](engine::Runtime& rt) {
      t.liveNs[kind] += Since(t0);
      ++t.frames[kind];
      // A frame that loaded a scene or made or lost a body has nothing to compare.
      if (kind != kMenu && mirror->Mirrors(rt.scene(), rt.scenes().loadCount()) &&
          mirror->Drift() <= kSameWithin)
        ++t.same[kind];
    };
    sim::PlayMatch(o, o.seed, {}, probe);
  }
}

void BM_MatchFrames(benchmark::State& state) {
  Tally t;
  for (auto _ : state) {
    t = {};
    PlayMix(t);
  }
  long all = 0, match = 0;
  double live = 0, bare = 0;
  for (int k = 0; k < kKinds; ++k) {
    all += t.frames[k];
    if (k == kMenu) continue;
    match += t.frames[k];
    live += t.liveNs[k];
    bare += t.bareNs[k];
  }
  for (int k = 0; k < kKinds; ++k) {
    std::string name = kKindNames[k];
    double n = t.frames[k] > 0 ? static_cast<double>(t.frames[k]) : 1;
    state.counters[name + "_us"] = t.liveNs[k] / n / 1e3;
    if (k != kMenu) {
      state.counters[name + "_bare_us"] = t.bareNs[k] / n / 1e3;
      state.counters[name + "_bare_same"] = static_cast<double>(t.same[k]) / n;
    }
    state.counters[name + "_share"] = static_cast<double>(t.frames[k]) / all;
  }
  // A match frame on average, as a match mixes them.
  state.counters["mix_us"] = live / match / 1e3;
  state.counters["mix_bare_us"] = bare / match / 1e3;
  state.counters["frames"] = static_cast<double>(all);
}
BENCHMARK(BM_MatchFrames)->Name("MatchFrames/Mix")->Iterations(1)->Unit(benchmark::kMillisecond);

// Callgrind: the frames of one kind, live or bare on the same states, collection on for them.
int RunUnderCallgrind(const char* what, const char* kindName, int every) {
  int wanted = -1;
  for (int k = 0; k < kKinds; ++k)
    if (std::strcmp(kindName, kKindNames[k]) == 0) wanted = k;
  if (wanted < 0) {
    std::fprintf(stderr, "match_frames: no kind of frame \"%s\"\n", kindName);
    return 2;
  }
  const bool bareFrames = std::strcmp(what, "bare") == 0;
  long measured = 0;
  for (const sim::SimOptions& o : Mix(every)) {
    FrameKinds kinds;
    std::unique_ptr<bare::SceneMirror> mirror;
    bool on = false;
    sim::FrameProbe probe;
    const bool shortcuts = IdleShortcuts();
    probe.before = [&](engine::Runtime& rt) {
      rt.physics().world().SetIdleShortcuts(shortcuts);
      on = kinds.Next(rt) == wanted;
      if (!on) return;
      ++measured;
      if (bareFrames) {
        bare::SceneMirror& m = MirrorOf(rt, mirror);
        CALLGRIND_TOGGLE_COLLECT;
        m.Frame();
        CALLGRIND_TOGGLE_COLLECT;
      } else {
        CALLGRIND_TOGGLE_COLLECT;
      }
    };
    probe.after = [&](engine::Runtime&) {
      if (on && !bareFrames) CALLGRIND_TOGGLE_COLLECT;
    };
    sim::PlayMatch(o, o.seed, {}, probe);
  }
  std::printf("measured %ld\n", measured);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* what = std::getenv("OWC_CALLGRIND")) {
    const char* kind = std::getenv("OWC_CALLGRIND_KIND");
    const char* every = std::getenv("OWC_MIX_EVERY");
    return RunUnderCallgrind(what, kind ? kind : "wait", every ? std::max(1, std::atoi(every)) : 1);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
