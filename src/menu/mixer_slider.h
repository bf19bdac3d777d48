// On a slider bound to a mixer parameter: each time the slider is shown it
// shows the parameter's level, so a menu entered again does not claim full
// volume while the mixer stays where the player set it.
#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/registry.h"

class MixerSlider : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "MixerSlider";
  static void Fields(engine::FieldSet<MixerSlider>& f);

  void OnEnable();

  std::string parameter = "Volume";
};
