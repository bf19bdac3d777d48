// A runtime with one SwipeManager whose announcements are recorded, and a
// finger (or the mouse) to drive it frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "batting/input_helper.h"
#include "batting/swipe_manager.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "match/class_wide_state.h"

// Close to 1/60 s, but its multiples are exact in float, so a hold of 32
// frames lasts exactly 0.5 s.
constexpr float kFrame = 1.0f / 64.0f;

class SwipeFixture : public ::testing::Test {
 protected:
  SwipeFixture() {
    // Class-wide state must not leak from one test to the next.
    ResetClassWideState();
    manager = &rt.scene().CreateObject("Swipes").AddComponent<SwipeManager>();
    manager->onSwipe.AddListener([this](SwipeAction a) { swipes.push_back(a); });
    manager->onLongPress.AddListener([this](SwipeAction a) { longPresses.push_back(a); });
  }

  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) rt.Step(kFrame);
  }

  // Each call is one frame.
  void Down(engine::Vec2 p, int finger = 0) {
    rt.input().TouchDown(finger, p);
    Frames();
  }
  void Move(engine::Vec2 p, int finger = 0) {
    rt.input().TouchMove(finger, p);
    Frames();
  }
  void Up(engine::Vec2 p, int finger = 0) {
    rt.input().TouchUp(finger, p);
    Frames();
  }

  // Down at `from`, one frame at the halfway point, up at `to`.
  void Stroke(engine::Vec2 from, engine::Vec2 to) {
    Down(from);
    Move(from + (to - from) * 0.5f);
    Up(to);
  }

  engine::Runtime rt;
  SwipeManager* manager = nullptr;
  std::vector<SwipeAction> swipes;
  std::vector<SwipeAction> longPresses;
};
