// Gives a set of renderers one shared material, in every slot.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/registry.h"
#include "engine/render_types.h"

namespace engine {
class MeshRenderer;
}

class CheckAllColors : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "CheckAllColors";
  static void Fields(engine::FieldSet<CheckAllColors>& f);

  engine::Material Objecscst;
  std::vector<engine::MeshRenderer*> children;

  void Start();
};
