// The bowler's run-up: walks the figure forward once the ball is released.
#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {
class Animator;
}

class translateobject : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "translateobject";
  static void Fields(engine::FieldSet<translateobject>& f);

  // The figure that woke last; OnDestroy clears it only if it still points to the one being
  // destroyed.
  static inline translateobject* instance = nullptr;
  engine::Animator* Bowler = nullptr;
  // Local start position, recorded by Start and restored by resestBowlingObject, so a reset needs
  // Start to have run.
  engine::Vec3 _target;
  float speed = 0;

  void Awake() { instance = this; }
  void OnDestroy() {
    if (instance == this) instance = nullptr;
  }
  void Start();
  void Update();
  void resestBowlingObject();
};
