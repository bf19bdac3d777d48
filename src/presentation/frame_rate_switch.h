// Shows the scene's frame-rate read-out (an object carrying fpsDisplay) while
// the class-wide switch is on. The switch lasts across scenes; the menu's
// option, the F3 key and --frame-rate flip it. The option's caption says
// where it stands.
#pragma once

#include "engine/behaviour.h"
#include "engine/registry.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class FrameRateSwitch : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "FrameRateSwitch";
  static void Fields(engine::FieldSet<FrameRateSwitch>& f);
  static void Methods(engine::MethodSet<FrameRateSwitch>& m);

  static inline bool shown = false;

  void Update();
  void Toggle() { shown = !shown; }

  engine::GameObject* readout = nullptr;
  engine::Text* caption = nullptr;  // optional
};
