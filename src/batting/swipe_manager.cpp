/*
 * Follows the first touch through a single record. Begin clears its measurements, UpdateRecord
 * refreshes them, and then CheckLongPress judges a held finger or Finish a lifted one.
 * UpdateRecord has to come first, because both judge by the duration and distances it writes.
 */
#include "batting/swipe_manager.h"

#include <algorithm>
#include <iterator>

#include "batting/input_helper.h"
#include "engine/runtime.h"

namespace {

// One row serves both sides of the screen. An angle of 67.5 is not below the second bound, so it
// takes the third row: Right or Left.
struct Sector {
  float upTo;  // upper bound in degrees from screen up, excluded
  SwipeDirection right;
  SwipeDirection left;
};

// Lower bounds belong to their sector; straight down (180) is in the last one.
constexpr Sector kSectors[] = {
    {22.5f, SwipeDirection::Up, SwipeDirection::Up},
    {67.5f, SwipeDirection::UpRight, SwipeDirection::UpLeft},
    {112.5f, SwipeDirection::Right, SwipeDirection::Left},
    {157.5f, SwipeDirection::DownRight, SwipeDirection::DownLeft},
};

float GameTime() {
  return static_cast<float>(engine::time().time);
}

}  // namespace

void SwipeManager::Fields(engine::FieldSet<SwipeManager>& f) {
  f("minSwipeLength", &SwipeManager::minSwipeLength);
  f("longPressDuration", &SwipeManager::longPressDuration);
}

SwipeDirection SwipeManager::SectorOf(float angleFromUp, bool rightSide) {
  for (const Sector& s : kSectors) {
    if (angleFromUp < s.upTo) return rightSide ? s.right : s.left;
  }
  // Angles from 157.5 up to 180 pass all the rows.
  return SwipeDirection::Down;
}

SwipeDirection SwipeManager::Classify(engine::Vec2 v) {
  float angle = engine::Angle(engine::Vec2{0, 1}, v.Normalized());
  // The angle carries no side, so the sign of x supplies it: (100, -100) is 135 degrees on the
  // right, DownRight. With x at 0 the side makes no difference, as Up and Down are the same on
  // both.
  return SectorOf(angle, v.x > 0);
}

void SwipeManager::DetectSwipe() {
  std::vector<engine::Touch> touches = InputHelper::GetTouches();
  if (touches.empty()) return;
  const engine::Touch& t = touches[0];
  switch (t.phase) {
    case engine::TouchPhase::Began:
      Begin(t);
      break;
    case engine::TouchPhase::Moved:
    case engine::TouchPhase::Stationary:
      UpdateRecord(t);
      CheckLongPress();
      break;
    case engine::TouchPhase::Ended:
      UpdateRecord(t);
      Finish();
      break;
    // A cancelled touch announces nothing; the next Began clears its measurements.
    case engine::TouchPhase::Canceled:
      break;
  }
}

// Direction and rawDirection stay those of the previous touch until the first
// update of this one.
void SwipeManager::Begin(const engine::Touch& t) {
  SwipeAction& a = currentSwipeAction;
  a.startPosition = a.endPosition = t.position;
  a.startTime = a.endTime = GameTime();
  a.duration = a.distance = a.longestDistance = 0;
  a.longPress = false;
}

void SwipeManager::UpdateRecord(const engine::Touch& t) {
  SwipeAction& a = currentSwipeAction;
  a.endPosition = t.position;
  a.endTime = GameTime();
  a.duration = a.endTime - a.startTime;
  currentSwipe = a.endPosition - a.startPosition;
  a.rawDirection = currentSwipe;
  a.direction = Classify(currentSwipe);
  a.distance = currentSwipe.Length();
  a.longestDistance = std::max(a.longestDistance, a.distance);
}

void SwipeManager::CheckLongPress() {
  SwipeAction& a = currentSwipeAction;
  // Tests longestDistance, not distance: with a minimum of 100, a finger that strayed 120 pixels
  // and came back to 10 is no long press.
  if (a.longPress || a.duration <= longPressDuration || a.longestDistance >= minSwipeLength) return;
  a.direction = SwipeDirection::None;
  a.longPress = true;
  onLongPress.Invoke(a);
}

void SwipeManager::Finish() {
  SwipeAction& a = currentSwipeAction;
  // Here the lift point counts: out 150 pixels and back to 40 is no stroke, while exactly
  // minSwipeLength is one.
  if (a.distance < minSwipeLength || a.longPress) {
    a.direction = SwipeDirection::None;
    return;
  }
  onSwipe.Invoke(a);
}
