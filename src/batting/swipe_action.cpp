/*
 * Formats a SwipeAction as one line of text, numbers to two decimals.
 */
#include "batting/swipe_action.h"

#include <cstdio>

namespace {

std::string VecText(engine::Vec2 v) {
  char buf[64];
  // snprintf stops at the buffer's size, so very large coordinates are cut short.
  std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", v.x, v.y);
  return buf;
}

}  // namespace

std::string ToString(const SwipeAction& a) {
  char time[32];
  std::snprintf(time, sizeof time, "%.2f", a.duration);
  return std::string("[SwipeAction: ") + SwipeDirectionName(a.direction) + ", From " +
         VecText(a.startPosition) + ", To " + VecText(a.endPosition) + ", Delta " +
         VecText(a.rawDirection) + ", Time " + time + "s]";
}
