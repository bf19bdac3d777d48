// Builds engine::Touch values for touches the platform did not report, such
// as the mouse standing in for a finger.
#pragma once

#include "engine/input.h"

class TouchCreator {
 public:
  TouchCreator() = default;
  explicit TouchCreator(const engine::Touch& from);

  TouchCreator& Phase(engine::TouchPhase p);
  TouchCreator& Position(engine::Vec2 p);
  TouchCreator& DeltaPosition(engine::Vec2 d);
  TouchCreator& FingerId(int id);

  engine::Touch Create() const;

  engine::TouchPhase phase = engine::TouchPhase::Began;
  engine::Vec2 position;
  engine::Vec2 deltaPosition;
  int fingerId = 0;
};
