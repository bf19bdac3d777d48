// One whole frame of the real "Cricket" scene while a ball is live, headless,
// beside one step of a bare Bullet world holding the same bodies with the same
// ball flight. A frame of 1/60 s runs two physics steps of 1/120 s, so the
// per-step figure is half the frame.
//
// Under callgrind (OWC_CALLGRIND=frame|bare, see bench.sh --callgrind) the
// program instead runs a fixed number of measured frames or steps with
// instruction collection on for those alone, and prints how many it ran.
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "ball/ball_controller.h"
#include "bare_bullet_match.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "match/game_components.h"
#include "match/game_manager.h"
#include "match/game_scenes.h"
#include "menu/main_menu.h"

namespace {

using engine::Vec3;

// The match scene in a single innings with the player batting: the computer
// bowls every ball and nobody swings, so each delivery runs its whole course.
class LiveMatch {
 public:
  LiveMatch() {
    RegisterGameComponents(rt_.registry());
    RegisterGameScenes(rt_.scenes());
    rt_.log().echo = false;
  }

  bool Ready(std::string* error) {
    if (!Reload()) {
      *error = rt_.scenes().lastError();
      return false;
    }
    if (!AdvanceToLiveFrame()) {
      *error = "no delivery went live";
      return false;
    }
    return true;
  }

  // Untimed: plays on, releasing balls and starting the innings again when it
  // ends, until the next frame is one with the ball in flight.
  bool AdvanceToLiveFrame() {
    for (int frame = 0; frame < 60 * 60; ++frame) {
      if (Live()) return true;
      GameManager* gm = GameManager::instance;
      if (!gm || GameManager::GameOverCheck) {
        if (!Reload()) return false;
      } else if (!GameManager::ThrowButtonPressed && introDone_) {
        gm->ThrowTheBall();
      }
      Frame();
    }
    return false;
  }

  void Frame() {
    rt_.Step(engine::kFixedFrame);
    // The first reset, at the intro's end, prepares the first ball.
    if (!introDone_ && rt_.time().time - loadedAt_ > kIntroSeconds) introDone_ = true;
    if (Live()) ++liveFrames_;
  }

  // The ball is out of the bowler's hand and still moving.
  bool Live() const {
    BallControllerScript* ball = BallControllerScript::instance;
    return ball && ball->IsBallThrown() && ball->rb && ball->rb->velocity().Length() > 0.5f;
  }

  engine::Runtime& rt() { return rt_; }
  long liveFrames() const { return liveFrames_; }

 private:
  static constexpr double kIntroSeconds = 5.5;

  bool Reload() {
    MainMenu::ResetMatchSettings();
    MainMenu::practiceMode = false;
    MainMenu::battingValueToCheck = true;
    MainMenu::modeValueToCheck = 1;
    MainMenu::oversValueToCheck = 5;
    if (!rt_.scenes().LoadNow("Cricket")) return false;
    loadedAt_ = rt_.time().time;
    introDone_ = false;
    return true;
  }

  engine::Runtime rt_;
  double loadedAt_ = 0;
  bool introDone_ = false;
  long liveFrames_ = 0;
};

// Every collider of the live scene, rebuilt on bare Bullet; the ball flies
// from where the game released it at the game's release velocity, again
// every `deliverySteps`.
class BareCricket {
 public:
  explicit BareCricket(LiveMatch& match) {
    engine::Scene& scene = match.rt().scene();
    BallControllerScript* gameBall = BallControllerScript::instance;
    for (const auto& o : scene.objects()) {
      auto* c = o->GetComponent<engine::Collider>();
      if (!c || !o->activeInHierarchy()) continue;
      btRigidBody* b = world_.Add(c->Describe());
      if (gameBall && o.get() == &gameBall->gameObject()) ball_ = b;
    }
    // The first live frame of a delivery: how the game's ball starts out.
    start_ = gameBall->transform().position();
    velocity_ = gameBall->rb->velocity();
    if (ball_) Launch();
  }

  void Step() {
    if (ball_ && ++step_ % kDeliverySteps == 0) Launch();
    world_.Step(engine::physics::kFixedStep);
  }
  int bodies() const { return world_.BodyCount(); }
  bool hasBall() const { return ball_ != nullptr; }

 private:
  // About a delivery's flight from release to the keeper.
  static constexpr int kDeliverySteps = 120;
  void Launch() { bare::BulletWorld::Launch(*ball_, start_, velocity_); }

  bare::BulletWorld world_;
  btRigidBody* ball_ = nullptr;
  Vec3 start_, velocity_;
  int step_ = 0;
};

LiveMatch& SharedMatch(std::string* error) {
  static LiveMatch* match = nullptr;
  static std::string failure;
  if (!match) {
    match = new LiveMatch();
    if (!match->Ready(&failure)) failure = failure.empty() ? "not ready" : failure;
  }
  *error = failure;
  return *match;
}

void BM_LiveFrame(benchmark::State& state) {
  std::string error;
  LiveMatch& match = SharedMatch(&error);
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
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
  state.counters["objects"] = static_cast<double>(match.rt().scene().objectCount());
  state.counters["bodies"] = match.rt().physics().world().BodyCount();
}
BENCHMARK(BM_LiveFrame)->Name("CricketFrame/LiveDelivery")->UseManualTime();

void BM_BareStep(benchmark::State& state) {
  std::string error;
  LiveMatch& match = SharedMatch(&error);
  if (!error.empty()) {
    state.SkipWithError(error.c_str());
    return;
  }
  BareCricket bare(match);
  if (!bare.hasBall()) {
    state.SkipWithError("the scene's ball has no collider");
    return;
  }
  for (auto _ : state) bare.Step();
  state.counters["bodies"] = bare.bodies();
}
BENCHMARK(BM_BareStep)->Name("CricketFrame/BareBulletStep");

// Callgrind: `count` measured frames (or bare steps), collection on for them alone.
int RunUnderCallgrind(const char* what, long count) {
  std::string error;
  LiveMatch& match = SharedMatch(&error);
  if (!error.empty()) {
    std::fprintf(stderr, "cricket_frame: %s\n", error.c_str());
    return 1;
  }
  if (std::strcmp(what, "bare") == 0) {
    BareCricket bare(match);
    for (long i = 0; i < count; ++i) {
      CALLGRIND_TOGGLE_COLLECT;
      bare.Step();
      CALLGRIND_TOGGLE_COLLECT;
    }
  } else {
    for (long i = 0; i < count; ++i) {
      if (!match.AdvanceToLiveFrame()) return 1;
      CALLGRIND_TOGGLE_COLLECT;
      match.Frame();
      CALLGRIND_TOGGLE_COLLECT;
    }
  }
  std::printf("measured %ld\n", count);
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
