// Taps from the command line, for screenshots of a scripted moment: each is
// a finger down at its time and up on the next frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/platform/app_options.h"

namespace engine {
class Runtime;
}

namespace app {

class ScriptedTaps {
 public:
  explicit ScriptedTaps(std::vector<Tap> taps) : taps_(std::move(taps)), state_(taps_.size()) {}

  // Before the frame that starts at `time` seconds of play.
  void Feed(engine::Runtime& runtime, float time);

  std::function<void(const std::string&)> onWarning;

 private:
  enum class State { kWaiting, kDown, kDone };
  std::vector<Tap> taps_;
  std::vector<State> state_;
  std::vector<engine::Vec2> at_;
};

}  // namespace app
