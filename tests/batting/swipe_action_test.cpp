// The text form of a stroke record, as logged.
#include <gtest/gtest.h>

#include "batting/swipe_action.h"

namespace {

// Pins the exact text that ToString gives a stroke, and the name of each direction. Numbers are
// printed with two decimals, so 640.5 reads 640.50, and the record's fields are printed as they
// stand, without being worked out from one another. A default record reads as None with zeros.
TEST(SwipeActionText, DirectionPointsAndDuration) {
  struct Case {
    SwipeAction action;
    const char* text;
  };
  SwipeAction up;
  up.direction = SwipeDirection::Up;
  up.startPosition = {10, 20};
  up.endPosition = {10, 220};
  up.rawDirection = {0, 200};
  up.duration = 0.25f;

  SwipeAction left;
  left.direction = SwipeDirection::DownLeft;
  left.startPosition = {640.5f, 360.25f};
  left.endPosition = {400, 100};
  left.rawDirection = {-240.5f, -260.25f};
  left.duration = 1.5f;

  const Case cases[] = {
      {up,
       "[SwipeAction: Up, From (10.00, 20.00), To (10.00, 220.00), Delta (0.00, 200.00), "
       "Time 0.25s]"},
      {left,
       "[SwipeAction: DownLeft, From (640.50, 360.25), To (400.00, 100.00), "
       "Delta (-240.50, -260.25), Time 1.50s]"},
      {SwipeAction{},
       "[SwipeAction: None, From (0.00, 0.00), To (0.00, 0.00), "
       "Delta (0.00, 0.00), Time 0.00s]"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToString(c.action), c.text);
}

TEST(SwipeDirectionNames, EveryValueHasItsName) {
  const char* names[] = {"None", "Up",       "UpRight", "Right", "DownRight",
                         "Down", "DownLeft", "Left",    "UpLeft"};
  // The list follows the enum's numeric order, from None at 0 to UpLeft at 8, so a value inserted
  // or moved in the enum breaks the match.
  for (int32_t i = 0; i < 9; ++i) {
    EXPECT_STREQ(SwipeDirectionName(static_cast<SwipeDirection>(i)), names[i]);
  }
}

}  // namespace
