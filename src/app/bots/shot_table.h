// The shots the batting bot plays: where each sends the ball, as an angle in
// the ground plane from straight back past the bowler (0) towards the leg
// side (+x) for a right-hander, whose off side is -x.
#pragma once

#include <array>

namespace bots {

struct ShotDirection {
  const char* name;
  float angle;
};

inline constexpr std::array<ShotDirection, 8> kShots{{
    {"straight drive", 0},
    {"off drive", -22},
    {"cover drive", -45},
    {"square cut", -88},
    {"on drive", 22},
    {"midwicket flick", 50},
    {"pull", 88},
    {"leg glance", 140},
}};

}  // namespace bots
