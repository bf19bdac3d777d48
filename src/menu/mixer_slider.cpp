/*
 * Sets the slider on its own object to the current level of the named mixer parameter whenever it
 * is enabled. With no slider, or if the mixer cannot give the parameter, nothing changes.
 */
#include "menu/mixer_slider.h"

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/services.h"
#include "engine/ui/slider.h"

void MixerSlider::Fields(engine::FieldSet<MixerSlider>& f) {
  f("parameter", &MixerSlider::parameter);
}

void MixerSlider::OnEnable() {
  auto* slider = gameObject().GetComponent<engine::Slider>();
  float level = 0;
  // Without notifying: showing the level is not setting it.
  if (slider && engine::rt().services().audio.mixer().GetFloat(parameter, level))
    slider->SetValueWithoutNotify(level);
}
