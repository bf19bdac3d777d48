// The mouse's stand-in touch, read straight from InputHelper with no
// SwipeManager also reading it in the same frame.
#include <gtest/gtest.h>

#include "batting/input_helper.h"
#include "batting/touch_creator.h"
#include "engine/runtime.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;

// Checks how a held mouse button becomes a touch beside the platform's own. Input is queued on the
// runtime, one step makes it current, and GetTouches then returns that frame's list. InputHelper
// remembers the last made-up touch between calls to work out phase and movement, so the list has
// to be read once per frame, in order.
class MouseTouch : public ::testing::Test {
 protected:
  // The remembered touch is class-wide and would outlive a test that ended with the button down.
  MouseTouch() { InputHelper::ResetClassState(); }

  std::vector<engine::Touch> Frame() {
    rt.Step(1.0f / 60);
    return InputHelper::GetTouches();
  }

  engine::Runtime rt;
};

TEST_F(MouseTouch, PressDragReleaseComesLastWithFingerZero) {
  // A real finger stays down throughout, to show that the mouse's touch is appended after it.
  rt.input().TouchDown(4, {10, 10});
  rt.input().MouseMove({50, 60});

  struct Case {
    Vec2 pointer;
    bool button;
    TouchPhase phase;
    Vec2 delta;
  };
  const Case cases[] = {
      {{50, 60}, true, TouchPhase::Began, {0, 0}},
      {{80, 100}, true, TouchPhase::Moved, {30, 40}},
      {{80, 100}, true, TouchPhase::Moved, {0, 0}},
      {{90, 90}, false, TouchPhase::Ended, {10, -10}},
  };
  // Movement is measured from the previous frame: (50, 60) to (80, 100) gives (30, 40). The press
  // itself gives zero, a held but still mouse stays Moved, and the release still carries its last
  // movement, (10, -10).
  for (const Case& c : cases) {
    rt.input().MouseMove(c.pointer);
    rt.input().MouseButton(0, c.button);
    std::vector<engine::Touch> t = Frame();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].fingerId, 4);
    EXPECT_EQ(t[1].fingerId, 0);
    EXPECT_EQ(t[1].phase, c.phase);
    EXPECT_EQ(t[1].position, c.pointer);
    EXPECT_EQ(t[1].deltaPosition, c.delta);
  }

  // One frame after the release the mouse's touch is gone and the remembered one is cleared.
  std::vector<engine::Touch> t = Frame();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].fingerId, 4);
  EXPECT_FALSE(InputHelper::lastFakeTouch.has_value());
}

TEST_F(MouseTouch, NoButtonMeansOnlyPlatformTouches) {
  rt.input().MouseMove({300, 300});
  EXPECT_TRUE(Frame().empty());
  rt.input().TouchDown(2, {5, 5});
  std::vector<engine::Touch> t = Frame();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].fingerId, 2);
}

TEST(TouchCreatorBuild, CarriesEveryField) {
  engine::Touch t = TouchCreator()
                        .Phase(TouchPhase::Stationary)
                        .Position({1, 2})
                        .DeltaPosition({3, 4})
                        .FingerId(7)
                        .Create();
  EXPECT_EQ(t.phase, TouchPhase::Stationary);
  EXPECT_EQ(t.position, (Vec2{1, 2}));
  EXPECT_EQ(t.deltaPosition, (Vec2{3, 4}));
  EXPECT_EQ(t.fingerId, 7);

  // Starting from an existing touch keeps the fields that are not set again.
  engine::Touch copy = TouchCreator(t).Phase(TouchPhase::Ended).Create();
  EXPECT_EQ(copy.phase, TouchPhase::Ended);
  EXPECT_EQ(copy.position, t.position);
  EXPECT_EQ(copy.fingerId, 7);
}

}  // namespace
