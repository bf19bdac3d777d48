// Moves its object steadily along the object's own forward axis.
#pragma once

#include "engine/behaviour.h"
#include "engine/registry.h"

class MoveForward : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "MoveForward";
  static void Fields(engine::FieldSet<MoveForward>& f) { f("Speed", &MoveForward::Speed); }

  // Units per second.
  float Speed = 0;

  void Update();
};
