// A control that calls its listeners when tapped: pressed and released over
// it without the press turning into a drag.
#pragma once

#include "engine/behaviour.h"
#include "engine/listeners.h"
#include "engine/registry.h"

namespace engine {

class Button : public Behaviour {
 public:
  static constexpr const char* kComponentName = "Button";
  static void Fields(FieldSet<Button>& f) {
    f("interactable", &Button::interactable);
    f("onClick", &Button::onClick);
  }
  static void Methods(MethodSet<Button>& m) { m("Press", &Button::Press); }

  // Acts as a tap would: nothing happens while the button is hidden, disabled
  // or not interactable.
  void Press();

  bool interactable = true;
  Action onClick;
};

}  // namespace engine
