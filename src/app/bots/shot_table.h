// The shots the batting bot plays: where each sends the ball, as an angle in
// the ground plane from straight back past the bowler (0) towards the leg
// side (+x) for a right-hander, whose off side is -x.
#pragma once

#include <array>
#include <optional>
#include <string_view>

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

// One shot played on every ball, lofted or along the ground: a plan for
// finding out whether a single shot beats the game.
struct FixedShot {
  int shot = 0;  // into kShots
  bool lofted = false;
};

// "pull", "lofted pull"...; empty for a name that is none of these.
inline std::optional<FixedShot> FindShot(std::string_view name) {
  constexpr std::string_view kLofted = "lofted ";
  FixedShot f;
  if (name.starts_with(kLofted)) {
    f.lofted = true;
    name.remove_prefix(kLofted.size());
  }
  for (size_t i = 0; i < kShots.size(); ++i) {
    if (name == kShots[i].name) {
      f.shot = static_cast<int>(i);
      return f;
    }
  }
  return std::nullopt;
}

}  // namespace bots
