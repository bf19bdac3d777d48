// One scripted finger on the touch screen: taps and drags laid out as one
// touch event a frame, fed to the input between frames as a platform would.
#pragma once

#include <deque>

#include "engine/math.h"

namespace engine {
class Input;
}

namespace bots {

class Finger {
 public:
  explicit Finger(int fingerId = 0) : id_(fingerId) {}

  bool busy() const { return !steps_.empty(); }
  // Down on one frame, up on the next: a click for a button under it.
  void Tap(engine::Vec2 at);
  // Down at `from`, a short lead-in that starts the drag, then `delta` more in
  // `frames` even moves, and up. Panels that measure from the drag's start
  // (not the press) see exactly `delta`.
  void Drag(engine::Vec2 from, engine::Vec2 delta, int frames);
  // Performs the next step, if any; once before every frame.
  void Feed(engine::Input& input);

 private:
  enum class Kind { Down, Move, Up };
  struct Step {
    Kind kind;
    engine::Vec2 at;
  };
  int id_;
  std::deque<Step> steps_;
};

}  // namespace bots
