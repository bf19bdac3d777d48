// Stands the stumps up again after they were knocked over.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
}

class StumpsControllerScript : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "StumpsControllerScript";
  static void Fields(engine::FieldSet<StumpsControllerScript>& f);
  static void Methods(engine::MethodSet<StumpsControllerScript>& m);

  // The controller that woke last, or null when that one has been destroyed.
  static inline StumpsControllerScript* instance = nullptr;
  std::vector<engine::GameObject*> stumps;
  // Entry i here and in the rotations belongs to stumps[i]; Awake fills both.
  std::vector<engine::Vec3> defaultStumpPositions;
  std::vector<engine::Quat> defaultStumpRotation;

  void Awake();
  void OnDestroy() {
    // Another controller may have taken over since, and its registration must survive this one's
    // end.
    if (instance == this) instance = nullptr;
  }
  void ResetStumps();
};
