// The bat-power meter's motion: its fill runs up and down until the delivery
// is released, then holds, so the player sees the power the release took.
#pragma once

#include "engine/behaviour.h"
#include "engine/registry.h"

namespace engine {
class Image;
}

class BatMeterSweep : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "BatMeterSweep";
  static void Fields(engine::FieldSet<BatMeterSweep>& f);

  engine::Image* fill = nullptr;
  // Seconds from empty to full and back to empty.
  float period = 1.6f;

  void Update();

 private:
  float phase_ = 0;  // fraction of a period
};

// The fill at `phase` of a period: 0 at the start, 1 half-way, 0 again at the end.
float MeterFillAt(float phase);
