// The three ball types, by the number the ball and the buttons use, with the
// names the ball-type buttons show.
#pragma once

#include <array>

inline constexpr std::array<const char*, 3> kBallTypeNames{"Straight", "Leg Spin", "Off Spin"};

// The type after `type` on the button: past the last, or from a value no press can leave,
// back to straight.
inline int NextBallType(int type) {
  ++type;
  return type < 0 || type >= static_cast<int>(kBallTypeNames.size()) ? 0 : type;
}
