// Turns the first touch on screen into strokes and long presses.
//
// A stroke is announced when the finger lifts at least minSwipeLength pixels
// from where it went down. A finger held longer than longPressDuration that
// never strayed minSwipeLength from its start is a long press, announced once,
// and that touch can no longer become a stroke.
#pragma once

#include "batting/swipe_action.h"
#include "engine/behaviour.h"
#include "engine/input.h"
#include "engine/listeners.h"
#include "engine/registry.h"

class SwipeManager : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "SwipeManager";
  static void Fields(engine::FieldSet<SwipeManager>& f);

  SwipeManager() = default;
  // A copy (Instantiate) takes the thresholds only: listeners belong to the
  // original's neighbours, and the touch in progress to the original.
  SwipeManager(const SwipeManager& o)
      : Behaviour(o), minSwipeLength(o.minSwipeLength), longPressDuration(o.longPressDuration) {}

  float minSwipeLength = 100;      // pixels
  float longPressDuration = 0.5f;  // seconds

  engine::Listeners<SwipeAction> onSwipe;
  engine::Listeners<SwipeAction> onLongPress;

  void Update() { DetectSwipe(); }
  void DetectSwipe();

  // The screen sector of a stroke; the zero vector counts as straight up.
  static SwipeDirection Classify(engine::Vec2 v);
  // The sector for an angle in degrees from screen up (0..180), on the
  // right-hand side or the left-hand side of the screen.
  static SwipeDirection SectorOf(float angleFromUp, bool rightSide);

 private:
  void Begin(const engine::Touch& t);
  void UpdateRecord(const engine::Touch& t);
  void CheckLongPress();
  void Finish();

  engine::Vec2 currentSwipe;
  SwipeAction currentSwipeAction;
};
