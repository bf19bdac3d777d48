// Keeps an interface element shown exactly while any of its companions is
// shown. The practice panel's BOWL lies under the match's own bowl control and
// goes with it, so that the screen never offers two bowl buttons: hidden with
// it for the delivery, back with it at the next ball.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
}

class ShownAlongside : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "ShownAlongside";
  static void Fields(engine::FieldSet<ShownAlongside>& f) {
    f.Required("target", &ShownAlongside::target);
    f("companions", &ShownAlongside::companions);
  }

  void Update();

  engine::GameObject* target = nullptr;
  std::vector<engine::GameObject*> companions;
};
