#include "match/heading_turns.h"

#include <cstring>

namespace {

// Bit for bit, so that a signed zero or any other rounding apart is a different turn.
bool Same(const engine::Quat& a, const engine::Quat& b) {
  return std::memcmp(&a, &b, sizeof(engine::Quat)) == 0;
}

}  // namespace

engine::Quat HeadingTurns::Turn(engine::Quat from, float heading) {
  for (const Entry& e : entries_) {
    if (e.used && Same(e.from, from) && std::memcmp(&e.heading, &heading, sizeof heading) == 0)
      return e.to;
  }
  engine::Vec3 tilt = from.EulerAngles();
  Entry& e = entries_[next_];
  next_ = (next_ + 1) % entries_.size();
  e = {from, engine::Quat::Euler({tilt.x, heading, tilt.z}), heading, true};
  return e.to;
}
