// Which of the eight screen directions a stroke is read as.
#include <gtest/gtest.h>

#include <cmath>

#include "swipe_fixture.h"

namespace {

using D = SwipeDirection;

// Checks the reading of a stroke's direction at three levels: an angle with a side, a bare vector,
// and a whole touch played through the fixture. Angles run from 0 at screen up to 180 at screen
// down, and the side tells right from left, so the left half mirrors the right. Up and Down are
// the same on both sides. The last tests also check the record that listeners receive.
struct SectorCase {
  float angle;
  bool right;
  D expected;
};

// The bounds themselves: lower bounds belong to the sector above them.
TEST(SwipeSector, BoundsBelongToTheSectorTheyOpen) {
  const SectorCase cases[] = {
      {0, true, D::Up},
      {0, false, D::Up},
      {22.4f, true, D::Up},
      {22.4f, false, D::Up},
      {22.5f, true, D::UpRight},
      {22.5f, false, D::UpLeft},
      {45, true, D::UpRight},
      {45, false, D::UpLeft},
      {67.4f, true, D::UpRight},
      {67.4f, false, D::UpLeft},
      {67.5f, true, D::Right},
      {67.5f, false, D::Left},
      {112.4f, true, D::Right},
      {112.4f, false, D::Left},
      {112.5f, true, D::DownRight},
      {112.5f, false, D::DownLeft},
      {157.4f, true, D::DownRight},
      {157.4f, false, D::DownLeft},
      {157.5f, true, D::Down},
      {157.5f, false, D::Down},
      {180, true, D::Down},
      {180, false, D::Down},
  };
  for (const SectorCase& c : cases) {
    EXPECT_EQ(SwipeManager::SectorOf(c.angle, c.right), c.expected)
        << c.angle << (c.right ? " right" : " left");
  }
}

// A vector `degrees` clockwise from screen up, 300 px long.
engine::Vec2 Towards(float degrees) {
  // Sine gives x and cosine gives y because the angle starts at up, not at the x axis: 90 degrees
  // gives about (300, 0), and a negative angle falls on the left.
  float r = degrees * engine::kDeg2Rad;
  return {300 * std::sin(r), 300 * std::cos(r)};
}

// Serves twice: as a vector to classify, and as the offset from start to end of a played stroke.
struct VectorCase {
  engine::Vec2 v;
  D expected;
};

TEST(SwipeClassify, VectorsFallInTheirSectors) {
  const VectorCase cases[] = {
      {{0, 200}, D::Up},
      {{0, -200}, D::Down},
      {{100, 100}, D::UpRight},
      {{-100, 100}, D::UpLeft},
      {{200, 0}, D::Right},
      {{-200, 0}, D::Left},
      {{100, -100}, D::DownRight},
      {{-100, -100}, D::DownLeft},
      // Half a degree either side of each bound, on both sides of the screen.
      {Towards(22.0f), D::Up},
      {Towards(23.0f), D::UpRight},
      {Towards(-22.0f), D::Up},
      {Towards(-23.0f), D::UpLeft},
      {Towards(67.0f), D::UpRight},
      {Towards(68.0f), D::Right},
      {Towards(-67.0f), D::UpLeft},
      {Towards(-68.0f), D::Left},
      {Towards(112.0f), D::Right},
      {Towards(113.0f), D::DownRight},
      {Towards(-112.0f), D::Left},
      {Towards(-113.0f), D::DownLeft},
      {Towards(157.0f), D::DownRight},
      {Towards(158.0f), D::Down},
      {Towards(-157.0f), D::DownLeft},
      {Towards(-158.0f), D::Down},
      // No movement reads as straight up.
      {{0, 0}, D::Up},
  };
  for (const VectorCase& c : cases) {
    EXPECT_EQ(SwipeManager::Classify(c.v), c.expected) << c.v.x << ", " << c.v.y;
  }
}

class SwipeStroke : public SwipeFixture {};

TEST_F(SwipeStroke, EachDirectionIsAnnouncedOnce) {
  const engine::Vec2 centre{640, 360};
  const VectorCase cases[] = {
      {{0, 250}, D::Up},           {{180, 180}, D::UpRight}, {{250, 0}, D::Right},
      {{180, -180}, D::DownRight}, {{0, -250}, D::Down},     {{-180, -180}, D::DownLeft},
      {{-250, 0}, D::Left},        {{-180, 180}, D::UpLeft},
  };
  for (const VectorCase& c : cases) {
    // Cleared for each stroke, so a size of one means this stroke was announced exactly once.
    swipes.clear();
    // The shortest of these offsets is 250 px, well over the default minimum of 100. Whole-number
    // coordinates keep the subtraction exact, so rawDirection can be compared for equality.
    Stroke(centre, centre + c.v);
    ASSERT_EQ(swipes.size(), 1u) << SwipeDirectionName(c.expected);
    EXPECT_EQ(swipes[0].direction, c.expected);
    EXPECT_EQ(swipes[0].rawDirection, c.v);
  }
  // This list is not cleared in the loop, so the check covers all eight strokes.
  EXPECT_TRUE(longPresses.empty());
}

TEST_F(SwipeStroke, RecordDescribesTheWholeTouch) {
  // Out 300 px, back to 200 px from the start.
  Down({100, 100});
  Move({100, 400});
  Move({100, 300});
  Up({100, 300});
  ASSERT_EQ(swipes.size(), 1u);
  const SwipeAction& a = swipes[0];
  EXPECT_EQ(a.startPosition, (engine::Vec2{100, 100}));
  EXPECT_EQ(a.endPosition, (engine::Vec2{100, 300}));
  EXPECT_EQ(a.rawDirection, (engine::Vec2{0, 200}));
  // The distance is from start to end, while the longest distance keeps the farthest point
  // reached, here (100, 400).
  EXPECT_FLOAT_EQ(a.distance, 200);
  EXPECT_FLOAT_EQ(a.longestDistance, 300);
  // Touch-down is handled in frame 1 and release in frame 4, so the duration is 3/64 s, about
  // 0.047 s.
  EXPECT_FLOAT_EQ(a.startTime, kFrame);
  EXPECT_FLOAT_EQ(a.endTime, 4 * kFrame);
  EXPECT_FLOAT_EQ(a.duration, 3 * kFrame);
  EXPECT_FALSE(a.longPress);
}

}  // namespace
