#include "bowling/marker_dragger.h"

#include "ball/ball_controller.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/pointer_event.h"

void MarkerDraggerScript::Fields(engine::FieldSet<MarkerDraggerScript>& f) {
  f.Required("marker", &MarkerDraggerScript::marker);
  f("boundaryPointX", &MarkerDraggerScript::boundaryPointX);
  f("minBoundaryPointZ", &MarkerDraggerScript::minBoundaryPointZ);
  f("maxBoundaryPointZ", &MarkerDraggerScript::maxBoundaryPointZ);
  f("scaleDownDragBy", &MarkerDraggerScript::scaleDownDragBy);
}

void MarkerDraggerScript::Awake() {
  // A second finger would start a competing drag of the same marker.
  engine::input().multiTouchEnabled = false;
  scaleDownDragBy = kScaleDownDragBy;
}

void MarkerDraggerScript::OnBeginDrag(const engine::PointerEvent& e) {
  startTouchPosition = e.position;
  markerStartTouchPosition = marker->transform().position();
}

void MarkerDraggerScript::OnDrag(const engine::PointerEvent& e) {
  const BallControllerScript* ball = BallControllerScript::instance;
  if (ball && ball->IsBallThrown()) return;
  newTouchPosition = e.position;
  // Measured from the drag's start, so the marker follows the finger without
  // drift and leaves an edge as soon as the finger comes back.
  const engine::Vec2 moved = newTouchPosition - startTouchPosition;
  const engine::Vec3 current = marker->transform().position();
  const float x = markerStartTouchPosition.x + moved.x * scaleDownDragBy;
  const float z = markerStartTouchPosition.z + moved.y * scaleDownDragBy;
  marker->transform().SetPosition({engine::Clamp(x, -boundaryPointX, boundaryPointX), current.y,
                                   engine::Clamp(z, minBoundaryPointZ, maxBoundaryPointZ)});
}
