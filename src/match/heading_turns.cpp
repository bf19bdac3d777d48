#include "match/heading_turns.h"

#include <bit>
#include <cstdint>

namespace {

// Bit for bit, so that a signed zero or any other rounding apart is a different turn.
bool Same(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
bool Same(const engine::Quat& a, const engine::Quat& b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

}  // namespace

engine::Quat HeadingTurns::Turn(engine::Quat from, float heading) {
  for (const Entry& e : entries_) {
    if (e.used && Same(e.from, from) && Same(e.heading, heading)) return e.to;
  }
  engine::Vec3 tilt = from.EulerAngles();
  Entry& e = entries_[next_];
  next_ = (next_ + 1) % entries_.size();
  e = {from, engine::Quat::Euler({tilt.x, heading, tilt.z}), heading, true};
  return e.to;
}
