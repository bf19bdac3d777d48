/*
 * Each update advances the object by Speed times deltaTime units, independent of frame rate.
 */
#include "presentation/move_forward.h"

#include "engine/object.h"
#include "engine/runtime.h"

void MoveForward::Update() {
  transform().Translate(engine::Vec3::Forward() * (Speed * engine::time().deltaTime));
}
