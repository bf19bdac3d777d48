/*
 * Queues taps and drags as single touch steps and hands them to the input one per Feed call. Tap
 * and Drag append without clearing, so a gesture queued during another plays after it.
 */
#include "app/bots/finger.h"

#include <algorithm>

#include "engine/input.h"

namespace bots {
namespace {
// Past the event system's drag threshold (5 reference pixels) with room to spare.
constexpr float kDragLeadIn = 9;
}  // namespace

void Finger::Tap(engine::Vec2 at) {
  steps_.push_back({Kind::Down, at});
  steps_.push_back({Kind::Up, at});
}

void Finger::Drag(engine::Vec2 from, engine::Vec2 delta, int frames) {
  frames = std::max(frames, 1);
  // A zero delta has no direction to normalise, so the lead-in then runs along +x.
  engine::Vec2 dir = delta.Length() > 0 ? delta.Normalized() : engine::Vec2{1, 0};
  engine::Vec2 start = from + dir * kDragLeadIn;
  steps_.push_back({Kind::Down, from});
  steps_.push_back({Kind::Move, start});
  for (int i = 1; i <= frames; ++i) {
    // Each point is a fraction of the whole delta from start, so rounding does not build up and
    // the last move lands where the finger lifts.
    steps_.push_back({Kind::Move, start + delta * (static_cast<float>(i) / frames)});
  }
  steps_.push_back({Kind::Up, start + delta});
}

void Finger::Feed(engine::Input& input) {
  if (steps_.empty()) return;
  Step s = steps_.front();
  steps_.pop_front();
  switch (s.kind) {
    case Kind::Down:
      input.TouchDown(id_, s.at);
      break;
    case Kind::Move:
      input.TouchMove(id_, s.at);
      break;
    case Kind::Up:
      input.TouchUp(id_, s.at);
      break;
  }
}

}  // namespace bots
