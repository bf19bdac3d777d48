// The pitch marker the bowling player drags: finger movement on the panel
// carrying this component, scaled down, moves the marker over the pitch
// inside a rectangle. Frozen while the ball is in flight.
#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
struct PointerEvent;
}  // namespace engine

class MarkerDraggerScript : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "MarkerDraggerScript";
  static void Fields(engine::FieldSet<MarkerDraggerScript>& f);

  // Scene units of marker movement per pixel of finger movement.
  static constexpr float kScaleDownDragBy = 0.05f;

  engine::GameObject* marker = nullptr;
  // The marker's x stays within -boundaryPointX..+boundaryPointX.
  float boundaryPointX = 0;
  float minBoundaryPointZ = 0;
  float maxBoundaryPointZ = 0;
  // Always kScaleDownDragBy once created, whatever the scene holds.
  float scaleDownDragBy = kScaleDownDragBy;

  void Awake();
  void OnBeginDrag(const engine::PointerEvent& e);
  void OnDrag(const engine::PointerEvent& e);

 private:
  engine::Vec2 startTouchPosition;
  engine::Vec3 markerStartTouchPosition;
  engine::Vec2 newTouchPosition;
};
