// The engine's loop and the services it owns. One runtime runs at a time on a
// thread; game code reaches it through engine::Runtime::Current() or the
// shortcuts at the end of this file.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/asset_names.h"
#include "engine/coroutine.h"
#include "engine/frame_pacer.h"
#include "engine/immediate_gui.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/registry.h"
#include "engine/scene_manager.h"
#include "engine/ui/event_system.h"

namespace engine {

class Scene;
struct Services;
class Physics;

// Frame time of the simulator and of tests.
constexpr float kFixedFrame = 1.0f / 60.0f;
// A stalled frame counts for at most this much game time, so physics never spirals.
constexpr float kMaxFrameTime = 1.0f / 3.0f;
// A frame longer than this is a stall, played as frames of kFixedFrame or less.
constexpr float kStallFrame = 2 * kFixedFrame + 1e-5f;

struct Time {
  // Scaled frame time; inside FixedUpdate and physics events it is the fixed step.
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 1.0f / 120.0f;
  float timeScale = 1;
  double time = 0;  // scaled seconds since the runtime started
  double unscaledTime = 0;
  uint64_t frameCount = 0;
  bool inFixedStep = false;
};

struct RuntimeConfig {
  std::string assetsDir = OWC_ASSETS_DIR;
  uint64_t seed = 1;
  Vec2 screenSize{1280, 720};
};

class Runtime {
 public:
  explicit Runtime(RuntimeConfig config = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  Time& time() { return time_; }
  Scheduler& scheduler() { return scheduler_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  Log& log() { return log_; }
  ComponentRegistry& registry() { return registry_; }
  SceneManager& scenes() { return scenes_; }
  Services& services() { return *services_; }
  Physics& physics() { return *physics_; }
  Scene& scene() { return scenes_.active(); }
  EventSystem& ui() { return eventSystem_; }
  ImmediateGui& gui() { return gui_; }
  const RuntimeConfig& config() const { return config_; }
  AssetNames& assetNames() { return assetNames_; }

  Vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 s) { screenSize_ = s; }

  // One frame of `realDt` seconds (clamped); README's "Frame order" gives its steps, and a
  // window draws after it returns. A stall (longer than kStallFrame) runs as several frames of
  // at most kFixedFrame, input polled by the first of them.
  void Step(float realDt);
  void RunFrames(int frames, float dt = kFixedFrame);
  void RunSeconds(float seconds, float dt = kFixedFrame);

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  // First member, so the last to go: Current() stays valid while the scenes are torn down.
  struct CurrentGuard {
    Runtime* previous;
    ~CurrentGuard();
  };
  void Frame(float dt);

  CurrentGuard guard_;
  RuntimeConfig config_;
  Time time_;
  FramePacer pacer_;
  Scheduler scheduler_;
  Random random_;
  Input input_;
  Log log_;
  ComponentRegistry registry_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Physics> physics_;
  SceneManager scenes_;
  Vec2 screenSize_;
  EventSystem eventSystem_;
  ImmediateGui gui_;
  AssetNames assetNames_;
  bool quitRequested_ = false;
};

inline Runtime& rt() {
  return Runtime::Current();
}
inline Time& time() {
  return Runtime::Current().time();
}
inline Random& random() {
  return Runtime::Current().random();
}
inline Input& input() {
  return Runtime::Current().input();
}
inline Log& log() {
  return Runtime::Current().log();
}

}  // namespace engine
