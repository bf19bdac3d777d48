// A horizontal control for a value between minValue and maxValue, set by
// pressing or dragging along its rect from left (min) to right (max).
#pragma once

#include "engine/behaviour.h"
#include "engine/listeners.h"
#include "engine/registry.h"
#include "engine/ui/rect.h"

namespace engine {

class Slider : public Behaviour {
 public:
  static constexpr const char* kComponentName = "Slider";
  static void Fields(FieldSet<Slider>& f) {
    f("minValue", &Slider::minValue);
    f("maxValue", &Slider::maxValue);
    f("value", &Slider::value_);
    f("wholeNumbers", &Slider::wholeNumbers);
    f("interactable", &Slider::interactable);
    f("onValueChanged", &Slider::onValueChanged);
  }
  static void Methods(MethodSet<Slider>& m) { m("SetValue", &Slider::SetValue); }

  // Always within the current range, and whole when wholeNumbers is on, even
  // if the range changed after the value was set.
  float value() const { return Constrain(value_); }
  // Calls onValueChanged when the value it ends up at differs from before.
  void SetValue(float v);
  void SetValueWithoutNotify(float v) { value_ = Constrain(v); }
  // 0 at minValue, 1 at maxValue.
  float normalizedValue() const;
  // The value under pixel column `x` of the slider drawn in `rect`.
  float ValueAt(const Rect& rect, float x) const;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  Listeners<float> onValueChanged;

 private:
  float Constrain(float v) const;
  float value_ = 0;
};

}  // namespace engine
