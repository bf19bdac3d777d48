#include "engine/runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/builtins.h"
#include "engine/physics_components.h"
#include "engine/scene.h"
#include "engine/services.h"

namespace engine {

static thread_local Runtime* gCurrent = nullptr;

Runtime::CurrentGuard::~CurrentGuard() {
  gCurrent = previous;
}

Runtime::Runtime(RuntimeConfig config)
    : guard_{gCurrent},
      config_(std::move(config)),
      random_(config_.seed),
      services_(std::make_unique<Services>()),
      physics_(std::make_unique<Physics>()),
      scenes_(*this),
      screenSize_(config_.screenSize),
      eventSystem_(*this) {
  gCurrent = this;
  time_.fixedDeltaTime = physics::kFixedStep;
  pacer_ = FramePacer(physics::kFixedStep);
  RegisterBuiltins(registry_);
}

// Members are declared so that the scenes go first, before the scheduler and
// the services their components may still call on the way out.
Runtime::~Runtime() = default;

Runtime& Runtime::Current() {
  assert(gCurrent && "no engine::Runtime on this thread");
  return *gCurrent;
}

bool Runtime::HasCurrent() {
  return gCurrent != nullptr;
}

void Runtime::Step(float realDt) {
  float dt = std::clamp(realDt, 0.0f, kMaxFrameTime);
  if (dt <= kStallFrame) return Frame(dt);
  // A stalled frame is played as frames of the simulator's length: game code that looks once a
  // frame (a swing when the ball is near, a batsman reaching the crease) then sees the ball on
  // its way instead of a third of a second further on, and the stall changes nothing.
  const int frames = static_cast<int>(std::ceil(dt / kFixedFrame - 1e-3f));
  const float each = dt / static_cast<float>(frames);
  for (int i = 0; i < frames; ++i) Frame(each);
}

void Runtime::Frame(float dt) {
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  ++time_.frameCount;
  scheduler_.SetClock(time_.time, time_.unscaledTime, time_.frameCount);

  gui_.BeginFrame();
  input_.BeginFrame();
  eventSystem_.Process();
  Scene& scene = scenes_.active();
  scene.RunStarts();

  int steps = pacer_.Advance(time_.deltaTime);
  if (steps > 0) {
    float frameDelta = time_.deltaTime;
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    for (int i = 0; i < steps; ++i) {
      scene.RunFixedUpdate();
      physics_->Step(time_.fixedDeltaTime);
    }
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
  }

  scene.RunStarts();
  scene.RunUpdate();
  scheduler_.Tick();
  scene.RunOnGUI();
  scene.EndOfFrame();
  scenes_.EndOfFrame();
}

void Runtime::RunFrames(int frames, float dt) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(dt);
}

void Runtime::RunSeconds(float seconds, float dt) {
  // Rounded in float as it always was: a run's frame count is part of its results.
  int frames = static_cast<int>(seconds / dt + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
  RunFrames(frames, dt);
}

}  // namespace engine
