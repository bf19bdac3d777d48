// The bat panel: a drag on it arms the swing and aims the shot. The angle is
// the bat's yaw: with it, a level bat sends the ball the drag's way, screen x
// becoming world x and screen y world z (up the screen is past the batsman,
// down the screen back to the bowler).
#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {
struct PointerEvent;
}

class BatSwipePanelScript : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "BatSwipePanelScript";
  static void Fields(engine::FieldSet<BatSwipePanelScript>& f) {
    f("minDrag", &BatSwipePanelScript::minDrag);
  }

  static inline BatSwipePanelScript* instance = nullptr;
  // Pixels: a shorter drag arms the swing but keeps the last angle.
  float minDrag = 0;

  void Awake();
  void OnDestroy() {
    if (instance == this) instance = nullptr;
  }
  void OnBeginDrag(const engine::PointerEvent& e);
  void OnDrag(const engine::PointerEvent& e);

 private:
  engine::Vec2 startTouchPosition;
  engine::Vec2 newTouchPosition;
};

// The bat's yaw in degrees for a drag of `d` pixels (y up): 0 straight down,
// -90 right, -180 up, -270 left; always from -270 to 90.
float BatYawForDrag(engine::Vec2 d);
