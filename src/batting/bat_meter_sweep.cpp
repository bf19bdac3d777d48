/*
 * Advances a phase by each frame's share of the period and folds it into a rising and falling
 * fill.
 */
#include "batting/bat_meter_sweep.h"

#include <cmath>

#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "match/game_manager.h"

void BatMeterSweep::Fields(engine::FieldSet<BatMeterSweep>& f) {
  f("fill", &BatMeterSweep::fill);
  f("period", &BatMeterSweep::period);
}

// floor also brings negative phases into 0..1: -0.25 becomes 0.75, a fill of 0.5.
float MeterFillAt(float phase) {
  const float p = phase - std::floor(phase);
  return p < 0.5f ? 2 * p : 2 - 2 * p;
}

void BatMeterSweep::Update() {
  if (!fill || period <= 0 || GameManager::ThrowButtonPressed) return;
  phase_ = std::fmod(phase_ + engine::time().deltaTime / period, 1.0f);
  fill->SetFillAmount(MeterFillAt(phase_));
}
