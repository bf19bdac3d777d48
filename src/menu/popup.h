// Each time its object is shown, shows a panel and writes a message into it.
#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PopUp : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "PopUp";
  static void Fields(engine::FieldSet<PopUp>& f);

  void OnEnable();

  engine::GameObject* pop_up_panel = nullptr;
  std::string text_to_show;
  engine::Text* pop_up_text = nullptr;
};
