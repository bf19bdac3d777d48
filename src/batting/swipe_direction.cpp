/*
 * Names a direction by indexing a table kept in the enum's order; a value out of range gives
 * "None".
 */
#include "batting/swipe_direction.h"

#include <iterator>

const char* SwipeDirectionName(SwipeDirection d) {
  static constexpr const char* kNames[] = {"None", "Up",       "UpRight", "Right", "DownRight",
                                           "Down", "DownLeft", "Left",    "UpLeft"};
  auto i = static_cast<int32_t>(d);
  if (i < 0 || i >= static_cast<int32_t>(std::size(kNames))) return "None";
  return kNames[i];
}
