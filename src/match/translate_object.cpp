#include "match/translate_object.h"

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "match/game_manager.h"

namespace {
// The run-up ends here, whatever the scene's start.
constexpr float kRunUpEndZ = -10;
}  // namespace

void translateobject::Fields(engine::FieldSet<translateobject>& f) {
  f("Bowler", &translateobject::Bowler);
  f("speed", &translateobject::speed);
}

// Kept relative to the parent, so that a figure placed under the bowler's
// delivery position starts its run-up on the side it now bowls from.
void translateobject::Start() {
  _target = transform().localPosition();
}

void translateobject::Update() {
  if (!GameManager::ThrowButtonPressed) return;
  if (transform().position().z >= kRunUpEndZ) return;
  transform().Translate(engine::Vec3::Forward() * (speed * engine::time().deltaTime));
}

void translateobject::resestBowlingObject() {
  transform().SetLocalPosition(_target);
}
