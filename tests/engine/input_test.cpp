// Raw touch and mouse events become per-frame phases.
#include <gtest/gtest.h>

#include "engine/input.h"

namespace {

using engine::TouchPhase;

// Raw events are gathered between frames, and BeginFrame turns them into the phases that GetTouch
// reports.
TEST(Input, TouchGoesThroughItsPhases) {
  engine::Input in;
  in.TouchDown(3, {10, 10});
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(in.GetTouch(0).fingerId, 3);
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
  in.TouchMove(3, {30, 50});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  // The finger went from {10, 10} to {30, 50}, which gives {20, 40}.
  EXPECT_EQ(in.GetTouch(0).deltaPosition, (engine::Vec2{20, 40}));
  in.TouchUp(3, {30, 60});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  // The release brings its own position, and the delta is measured from the last one: {30, 60}
  // less {30, 50}.
  EXPECT_EQ(in.GetTouch(0).deltaPosition, (engine::Vec2{0, 10}));
  // An ended touch is reported for one frame and is gone in the next.
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, TapWithinOneFrameStillBeginsThenEnds) {
  engine::Input in;
  in.TouchDown(0, {5, 5});
  in.TouchUp(0, {5, 5});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  // The release came before the first frame, but is held back one frame so that Began is seen
  // first.
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
}

TEST(Input, OneFingerSwitchReportsOnlyTheFirst) {
  engine::Input in;
  in.TouchDown(0, {1, 1});
  in.TouchDown(1, {2, 2});
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 2);
  in.multiTouchEnabled = false;
  // Both fingers are still down. With the switch off, the one that landed first stays.
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 0);
}

TEST(Input, MouseButtonDownHeldUp) {
  engine::Input in;
  in.MouseButton(0, true);
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  in.BeginFrame();
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  in.MouseButton(0, false);
  in.BeginFrame();
  // On the frame of release the button counts as up and no longer as held.
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_FALSE(in.GetMouseButton(0));
  // A click between two frames shows as down, then up.
  in.MouseButton(0, true);
  in.MouseButton(0, false);
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  // The release waits for the next frame, as it does for a quick tap, so down and up are not
  // reported together.
  EXPECT_FALSE(in.GetMouseButtonUp(0));
  in.BeginFrame();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_FALSE(in.GetMouseButton(0));
}

}  // namespace
