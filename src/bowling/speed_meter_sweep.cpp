#include "bowling/speed_meter_sweep.h"

#include <cmath>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "match/game_manager.h"

void SpeedMeterSweep::Fields(engine::FieldSet<SpeedMeterSweep>& f) {
  f.Needs<engine::Image>();  // the meter it fills
  f("period", &SpeedMeterSweep::period);
}

// Picks up from the fill the scene starts with, on its way up.
void SpeedMeterSweep::Start() {
  image_ = GetComponent<engine::Image>();
  phase_ = image_->fillAmount() * period / 2;
}

void SpeedMeterSweep::Update() {
  if (period <= 0 || GameManager::ThrowButtonPressed) return;
  phase_ = std::fmod(phase_ + engine::time().deltaTime, period);
  const float t = phase_ / period;
  image_->SetFillAmount(t < 0.5f ? 2 * t : 2 - 2 * t);
}
