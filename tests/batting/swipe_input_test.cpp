// Where the touches come from: the first finger only, or the mouse.
#include <gtest/gtest.h>

#include "swipe_fixture.h"

namespace {

class SwipeInput : public SwipeFixture {};

TEST_F(SwipeInput, SecondFingerIsIgnored) {
  Down({100, 100}, 0);
  Down({500, 100}, 1);
  Move({500, 400}, 1);
  Up({500, 400}, 1);
  Up({100, 100}, 0);
  EXPECT_TRUE(swipes.empty());

  Down({100, 100}, 0);
  Down({500, 100}, 1);
  Move({100, 400}, 0);
  Up({100, 400}, 0);
  ASSERT_EQ(swipes.size(), 1u);
  EXPECT_EQ(swipes[0].startPosition, (engine::Vec2{100, 100}));
  EXPECT_EQ(swipes[0].endPosition, (engine::Vec2{100, 400}));
}

struct Recorded {
  std::vector<SwipeAction> swipes, longPresses;
};

void ExpectSame(const std::vector<SwipeAction>& a, const std::vector<SwipeAction>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(ToString(a[i]), ToString(b[i]));
    EXPECT_EQ(a[i].longPress, b[i].longPress);
    EXPECT_FLOAT_EQ(a[i].longestDistance, b[i].longestDistance);
  }
}

// The same gesture played with a finger and with the mouse.
class PointerGesture : public SwipeFixture {
 protected:
  enum class By { Finger, Mouse };

  void Press(By by, engine::Vec2 p) {
    if (by == By::Finger) return Down(p);
    rt.input().MouseMove(p);
    rt.input().MouseButton(0, true);
    Frames();
  }
  void Drag(By by, engine::Vec2 p) {
    if (by == By::Finger) return Move(p);
    rt.input().MouseMove(p);
    Frames();
  }
  void Release(By by, engine::Vec2 p) {
    if (by == By::Finger) return Up(p);
    rt.input().MouseMove(p);
    rt.input().MouseButton(0, false);
    Frames();
  }

  Recorded Play(By by) {
    swipes.clear();
    longPresses.clear();
    Press(by, {400, 400});
    Drag(by, {500, 450});
    Drag(by, {600, 600});
    Release(by, {650, 650});  // a stroke up and right
    Frames(2);
    Press(by, {100, 100});
    Frames(40);
    Drag(by, {100, 400});
    Release(by, {100, 400});  // a long press, then no stroke
    Frames(2);
    return {swipes, longPresses};
  }
};

TEST_F(PointerGesture, MouseActsLikeAFinger) {
  Recorded finger = Play(By::Finger);
  Recorded mouse = Play(By::Mouse);
  ASSERT_EQ(finger.swipes.size(), 1u);
  EXPECT_EQ(finger.swipes[0].direction, SwipeDirection::UpRight);
  ASSERT_EQ(finger.longPresses.size(), 1u);
  // The two plays start at different times; only durations are compared.
  ExpectSame(finger.swipes, mouse.swipes);
  ExpectSame(finger.longPresses, mouse.longPresses);
}

}  // namespace
