/*
 * Copies the platform's touches and appends one built from the mouse, remembering it so the next
 * frame can measure movement.
 */
#include "batting/input_helper.h"

#include "batting/touch_creator.h"
#include "engine/runtime.h"

std::optional<engine::Touch> InputHelper::lastFakeTouch;

std::vector<engine::Touch> InputHelper::GetTouches() {
  const engine::Input& in = engine::input();
  std::vector<engine::Touch> touches(in.touches().begin(), in.touches().end());

  // With no previous touch, moved is measured from a default one; a press ignores it and reports
  // zero.
  if (!lastFakeTouch) lastFakeTouch = TouchCreator().Create();
  const engine::Vec2 pointer = in.mousePosition();
  const engine::Vec2 moved = pointer - lastFakeTouch->position;

  TouchCreator fake;
  if (in.GetMouseButtonDown(0)) {
    fake.Phase(engine::TouchPhase::Began).DeltaPosition({});
  } else if (in.GetMouseButtonUp(0)) {
    fake.Phase(engine::TouchPhase::Ended).DeltaPosition(moved);
  } else if (in.GetMouseButton(0)) {
    fake.Phase(engine::TouchPhase::Moved).DeltaPosition(moved);
  } else {
    lastFakeTouch.reset();
    return touches;
  }
  lastFakeTouch = fake.Position(pointer).FingerId(0).Create();
  // Added last, so a reader of touches[0] prefers a real finger.
  touches.push_back(*lastFakeTouch);
  return touches;
}
