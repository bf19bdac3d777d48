// The frame-time and frame-rate read-out in the top-left corner.
#pragma once

#include "engine/behaviour.h"

class fpsDisplay : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "fpsDisplay";

  void Update();
  void OnGUI();

 private:
  // Smoothed frame time in seconds.
  float deltaTime = 0;
};
