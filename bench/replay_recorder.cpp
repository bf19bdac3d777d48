// What ball tracking and the replay's recorder add to a live-delivery frame of
// the real "Cricket" scene: the same frames with the tracking object switched
// off, with tracking alone (as the simulator runs), and with the recorder on
// as well (as the window game runs), and the recorder's memory once it has
// held a delivery. Targets: recording adds at most 2% to the frame, 1 MB.
//
// Under callgrind (OWC_CALLGRIND=off|tracking|recording) it runs a fixed
// number of live frames with collection on for those alone.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ball/ball_controller.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "match/game_components.h"
#include "match/game_manager.h"
#include "match/game_scenes.h"
#include "menu/main_menu.h"
#include "presentation/replay_recorder.h"

namespace {

enum class Variant { kOff, kTracking, kRecording };

// The match scene in a single innings, the computer bowling to nobody's swing,
// so that each delivery runs its whole course.
class LiveMatch {
 public:
  LiveMatch() {
    RegisterGameComponents(rt_.registry());
    RegisterGameScenes(rt_.scenes());
    rt_.log().echo = false;
  }

  void Use(Variant v) {
    variant_ = v;
    if (v == Variant::kRecording) {
      ReplayRecorder::Want({"run", "grab"});
    } else {
      ReplayRecorder::Unwant();
    }
    Apply();
  }

  // Untimed: plays on until the next frame is one with the ball in flight.
  bool AdvanceToLiveFrame() {
    for (int frame = 0; frame < 60 * 60; ++frame) {
      if (loads_ > 0 && Live()) return true;
      GameManager* gm = GameManager::instance;
      if (loads_ == 0 || !gm || GameManager::GameOverCheck) {
        if (!Reload()) return false;
      } else if (!GameManager::ThrowButtonPressed && rt_.time().time - loadedAt_ > kIntroSeconds) {
        gm->ThrowTheBall();
      }
      rt_.Step(engine::kFixedFrame);
    }
    return false;
  }

  void Frame() { rt_.Step(engine::kFixedFrame); }

  size_t RecorderBytes() {
    const auto* r = rt_.scene().FindObjectOfType<ReplayRecorder>();
    return r ? r->memoryBytes() : 0;
  }

 private:
  static constexpr double kIntroSeconds = 5.5;

  bool Live() const {
    BallControllerScript* ball = BallControllerScript::instance;
    return ball && ball->IsBallThrown() && ball->rb && ball->rb->velocity().Length() > 0.5f;
  }

  void Apply() {
    if (engine::GameObject* o = rt_.scene().Find("BallTracking"))
      o->SetActive(variant_ != Variant::kOff);
  }

  bool Reload() {
    MainMenu::ResetMatchSettings();
    MainMenu::practiceMode = false;
    MainMenu::battingValueToCheck = true;
    MainMenu::modeValueToCheck = 1;
    MainMenu::oversValueToCheck = 5;
    if (!rt_.scenes().LoadNow("Cricket")) return false;
    ++loads_;
    loadedAt_ = rt_.time().time;
    Apply();
    return true;
  }

  engine::Runtime rt_;
  Variant variant_ = Variant::kTracking;
  double loadedAt_ = 0;
  long loads_ = 0;
};

LiveMatch& Shared() {
  static LiveMatch* match = new LiveMatch();
  return *match;
}

void BM_Frame(benchmark::State& state, Variant v) {
  LiveMatch& match = Shared();
  match.Use(v);
  for (auto _ : state) {
    if (!match.AdvanceToLiveFrame()) {
      state.SkipWithError("no delivery went live");
      return;
    }
    auto t0 = std::chrono::steady_clock::now();
    match.Frame();
    auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
  }
  if (v == Variant::kRecording) state.counters["recorder_bytes"] = double(match.RecorderBytes());
}
BENCHMARK_CAPTURE(BM_Frame, off, Variant::kOff)
    ->Name("ReplayRecorder/FrameWithoutTracking")
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_Frame, tracking, Variant::kTracking)
    ->Name("ReplayRecorder/FrameTracking")
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_Frame, recording, Variant::kRecording)
    ->Name("ReplayRecorder/FrameTrackingAndRecording")
    ->UseManualTime();

int RunUnderCallgrind(const char* what, long count) {
  LiveMatch& match = Shared();
  Variant v = std::strcmp(what, "off") == 0         ? Variant::kOff
              : std::strcmp(what, "recording") == 0 ? Variant::kRecording
                                                    : Variant::kTracking;
  match.Use(v);
  for (long i = 0; i < count; ++i) {
    if (!match.AdvanceToLiveFrame()) return 1;
    CALLGRIND_TOGGLE_COLLECT;
    match.Frame();
    CALLGRIND_TOGGLE_COLLECT;
  }
  std::printf("measured %ld, recorder %zu bytes\n", count, match.RecorderBytes());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (const char* what = std::getenv("OWC_CALLGRIND")) {
    const char* n = std::getenv("OWC_CALLGRIND_COUNT");
    return RunUnderCallgrind(what, n ? std::atol(n) : 600);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
