// The bowling speed meter's motion: its fill runs from empty to full and back
// at a steady rate while the bowler waits, and stands still from the release
// until the next ball, so the meter shows the speed that was taken.
#pragma once

#include "engine/behaviour.h"
#include "engine/registry.h"

namespace engine {
class Image;
}

class SpeedMeterSweep : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "SpeedMeterSweep";
  static void Fields(engine::FieldSet<SpeedMeterSweep>& f);

  // Seconds of game time for one empty-full-empty cycle.
  float period = 1.6f;

  void Start();
  void Update();

 private:
  engine::Image* image_ = nullptr;
  // Game seconds into the current cycle.
  float phase_ = 0;
};
