// What one touch did, from touch-down to now or to its lift. Positions are
// screen pixels (x right, y up), times are game seconds.
#pragma once

#include <string>

#include "batting/swipe_direction.h"
#include "engine/math.h"

struct SwipeAction {
  SwipeDirection direction = SwipeDirection::None;
  engine::Vec2 rawDirection;  // endPosition - startPosition
  engine::Vec2 startPosition;
  engine::Vec2 endPosition;
  float startTime = 0;
  float endTime = 0;
  float duration = 0;
  bool longPress = false;
  float distance = 0;         // straight line from start to end
  float longestDistance = 0;  // the farthest the finger got from the start
};

// "[SwipeAction: Up, From (10.00, 20.00), To (10.00, 220.00), Delta (0.00, 200.00), Time 0.25s]"
std::string ToString(const SwipeAction& a);
