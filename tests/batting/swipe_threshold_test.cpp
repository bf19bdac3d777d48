// When a touch counts as a stroke, a long press, or nothing at all.
#include <gtest/gtest.h>

#include "swipe_fixture.h"

namespace {

class SwipeThreshold : public SwipeFixture {};

TEST_F(SwipeThreshold, TapAnnouncesNothing) {
  Down({300, 300});
  Up({300, 300});
  Frames(3);
  EXPECT_TRUE(swipes.empty());
  EXPECT_TRUE(longPresses.empty());
}

TEST_F(SwipeThreshold, ReleaseDistanceAgainstMinimum) {
  struct Case {
    float length;
    bool announced;
  };
  const Case cases[] = {{99, false}, {99.9f, false}, {100, true}, {101, true}};
  for (const Case& c : cases) {
    swipes.clear();
    Stroke({300, 300}, {300, 300 + c.length});
    EXPECT_EQ(swipes.size(), c.announced ? 1u : 0u) << c.length;
  }
}

TEST_F(SwipeThreshold, MinimumComesFromTheField) {
  manager->minSwipeLength = 250;
  Stroke({300, 300}, {300, 500});
  EXPECT_TRUE(swipes.empty());
  Stroke({300, 300}, {300, 560});
  EXPECT_EQ(swipes.size(), 1u);
}

TEST_F(SwipeThreshold, StrokeThatComesBackIsNothing) {
  Down({300, 300});
  Move({450, 300});
  Move({340, 300});
  Up({340, 300});
  EXPECT_TRUE(swipes.empty());
  EXPECT_TRUE(longPresses.empty());
}

// A finger that once went far is not a long press even when it rests later.
TEST_F(SwipeThreshold, StrokeThatComesBackAndRestsIsNoLongPress) {
  Down({300, 300});
  Move({450, 300});
  Move({300, 300});
  Frames(60);
  Up({300, 300});
  EXPECT_TRUE(swipes.empty());
  EXPECT_TRUE(longPresses.empty());
}

// Touch-down is at frame 1, so after `held` more frames the hold lasts held/64 s.
TEST_F(SwipeThreshold, LongPressNeedsMoreThanTheDuration) {
  struct Case {
    int held;
    size_t longPresses;
  };
  const Case cases[] = {{31, 0}, {32, 0}, {33, 1}, {120, 1}};
  for (const Case& c : cases) {
    longPresses.clear();
    Down({200, 200});
    Frames(c.held);
    Up({200, 200});
    EXPECT_EQ(longPresses.size(), c.longPresses) << c.held << " frames";
    EXPECT_TRUE(swipes.empty());
  }
}

TEST_F(SwipeThreshold, LongPressIsAnnouncedOnceAndBlocksTheStroke) {
  Down({200, 200});
  Move({230, 210});  // small wobble, well under the minimum
  Frames(40);
  ASSERT_EQ(longPresses.size(), 1u);
  EXPECT_TRUE(longPresses[0].longPress);
  EXPECT_EQ(longPresses[0].direction, SwipeDirection::None);
  EXPECT_GT(longPresses[0].duration, 0.5f);

  Move({200, 500});
  Frames(10);
  Up({200, 500});
  EXPECT_EQ(longPresses.size(), 1u);
  EXPECT_TRUE(swipes.empty());
}

TEST_F(SwipeThreshold, LongPressDurationComesFromTheField) {
  manager->longPressDuration = 1;
  Down({200, 200});
  Frames(60);
  EXPECT_TRUE(longPresses.empty());
  Frames(10);
  EXPECT_EQ(longPresses.size(), 1u);
}

TEST_F(SwipeThreshold, NextTouchStartsAfresh) {
  Down({200, 200});
  Frames(40);
  Up({200, 200});
  ASSERT_EQ(longPresses.size(), 1u);
  Stroke({200, 200}, {200, 450});
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_FALSE(swipes[0].longPress);
  EXPECT_EQ(swipes[0].direction, SwipeDirection::Up);
}

TEST_F(SwipeThreshold, CanceledTouchAnnouncesNothing) {
  Down({200, 200});
  Move({200, 500});
  rt.input().TouchCancel(0);
  Frames(3);
  EXPECT_TRUE(swipes.empty());
  EXPECT_TRUE(longPresses.empty());
}

// Listeners get their own copy: what one does to it reaches neither the
// next listener nor the manager.
TEST_F(SwipeThreshold, ListenersReceiveCopies) {
  std::vector<SwipeAction> tampered, seenAfter;
  manager->onLongPress.AddListener([&](SwipeAction a) {
    a.longPress = false;
    tampered.push_back(a);
  });
  manager->onLongPress.AddListener([&](SwipeAction a) { seenAfter.push_back(a); });
  Down({200, 200});
  Frames(40);
  ASSERT_EQ(seenAfter.size(), 1u);
  EXPECT_FALSE(tampered[0].longPress);
  EXPECT_TRUE(seenAfter[0].longPress);

  longPresses[0].longPress = false;
  Move({200, 500});
  Up({200, 500});
  EXPECT_TRUE(swipes.empty());
  EXPECT_EQ(longPresses.size(), 1u);
}

}  // namespace
