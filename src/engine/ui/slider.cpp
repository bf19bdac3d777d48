/*
 * Keeps a slider's value within its range, converts between that value and a position along the
 * rect, and notifies listeners of changes.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Constrain(float v) const {
  // Ordering the bounds keeps the clamp valid when minValue is above maxValue.
  v = Clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
  float before = value();
  value_ = Constrain(v);
  if (value() != before) onValueChanged.Invoke(value());
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero.
  if (maxValue == minValue) return 0;
  return Clamp01((value() - minValue) / (maxValue - minValue));
}

float Slider::ValueAt(const Rect& rect, float x) const {
  float width = rect.size().x;
  float t = width > 0 ? Clamp01((x - rect.min.x) / width) : 0;
  return Constrain(Lerp(minValue, maxValue, t));
}

}  // namespace engine
