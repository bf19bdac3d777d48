/*
 * Builds a Touch in steps: each setter returns the creator itself so calls can be chained, and
 * Create copies the values out.
 */
#include "batting/touch_creator.h"

TouchCreator::TouchCreator(const engine::Touch& from)
    : phase(from.phase),
      position(from.position),
      deltaPosition(from.deltaPosition),
      fingerId(from.fingerId) {}

TouchCreator& TouchCreator::Phase(engine::TouchPhase p) {
  phase = p;
  return *this;
}

TouchCreator& TouchCreator::Position(engine::Vec2 p) {
  position = p;
  return *this;
}

TouchCreator& TouchCreator::DeltaPosition(engine::Vec2 d) {
  deltaPosition = d;
  return *this;
}

TouchCreator& TouchCreator::FingerId(int id) {
  fingerId = id;
  return *this;
}

// Leaves the creator unchanged, so it can be adjusted and used again; values never set come from
// its own defaults.
engine::Touch TouchCreator::Create() const {
  engine::Touch t;
  t.fingerId = fingerId;
  t.position = position;
  t.deltaPosition = deltaPosition;
  t.phase = phase;
  return t;
}
