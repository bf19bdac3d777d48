// The game modes the menu offers and the overs each one may be played over.
#pragma once

#include <array>

namespace menu {

inline constexpr int kPracticeMode = 0;
inline constexpr int kQuickInningsMode = 1;
inline constexpr int kOneInningsMode = 2;
inline constexpr int kChaseMode = 3;
inline constexpr int kDefendMode = 4;
inline constexpr int kCompleteMatchMode = 5;

using OversList = std::array<int, 6>;

// Overs per innings by list index: mode 1 has its own list, modes 2 and above share one.
inline constexpr OversList kQuickInningsOvers = {1, 3, 5, 15, 30, 60};
inline constexpr OversList kMatchOvers = {2, 5, 10, 20, 30, 50};

// Practice (and anything below it) plays no overs.
inline const OversList* OversListFor(int mode) {
  if (mode == kQuickInningsMode) return &kQuickInningsOvers;
  if (mode > kQuickInningsMode) return &kMatchOvers;
  return nullptr;
}

}  // namespace menu
