/*
 * Plays a list of timed taps into the engine's input, moving each from waiting to down to done
 * over successive Feed calls.
 */
#include "app/platform/scripted_taps.h"

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/screen_rect.h"

namespace app {

namespace {
// Clear of real fingers and of the mouse's pointer id.
constexpr int kFirstFinger = 1000;
}  // namespace

void ScriptedTaps::Feed(engine::Runtime& rt, float time) {
  // The constructor sizes only state_, so at_ must grow here before it is indexed.
  at_.resize(taps_.size());
  for (size_t i = 0; i < taps_.size(); ++i) {
    const Tap& tap = taps_[i];
    int finger = kFirstFinger + int(i);
    // Tested before the waiting case, so a finger pressed in this call is lifted by the next one,
    // where it went down.
    if (state_[i] == State::kDown) {
      rt.input().TouchUp(finger, at_[i]);
      state_[i] = State::kDone;
    } else if (state_[i] == State::kWaiting && time + 1e-4f >= tap.time) {
      // Marked done before the lookup, so an object that is not shown is tried and reported once.
      state_[i] = State::kDone;
      if (!tap.object.empty()) {
        engine::GameObject* o = rt.scene().Find(tap.object);
        if (!o || !o->activeInHierarchy()) {
          if (onWarning) {
            onWarning("--tap: no shown object named '" + tap.object + "' at " +
                      std::to_string(tap.time) + " s");
          }
          continue;
        }
        at_[i] = engine::ScreenCenter(*o);
      } else {
        at_[i] = {tap.pixel.x, rt.screenSize().y - tap.pixel.y};
      }
      at_[i] = rt.input().ToPoints(at_[i]);
      rt.input().TouchDown(finger, at_[i]);
      state_[i] = State::kDown;
    }
  }
}

}  // namespace app
