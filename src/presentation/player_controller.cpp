/*
 * Each fixed step first puts the object back inside its x range and on y = 0, whether or not there
 * is a touch, then slides it if the first finger moved.
 */
#include "presentation/player_controller.h"

#include "engine/input.h"
#include "engine/object.h"
#include "engine/runtime.h"

void PlayerController::Fields(engine::FieldSet<PlayerController>& f) {
  f.Required("rb", &PlayerController::rb);
  f("speed", &PlayerController::speed);
  f("boundray", &PlayerController::boundray);
}

void PlayerController::FixedUpdate() {
  engine::Transform& t = rb->transform();
  const engine::Vec3 p = t.position();
  t.SetPosition({engine::Clamp(p.x, boundray.xMin, boundray.xMax), 0, p.z});

  const engine::Input& in = engine::input();
  if (in.touchCount() == 0 || in.GetTouch(0).phase != engine::TouchPhase::Moved) return;
  // The object moves against the finger, so the view seems dragged along with it.
  const float along = -in.GetTouch(0).deltaPosition.x * speed * engine::time().deltaTime;
  // With speed 2, a step of 0.02 s and a finger moved 10 pixels, this is 0.4 units to the left.
  t.Translate(engine::Vec3::Right() * along);
}
