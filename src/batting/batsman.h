// The striker's shots, played on the Animator of the same object: each
// stroke direction is one shot, and SwingBat picks a shot from an angle.
#pragma once

#include "engine/animator.h"
#include "engine/behaviour.h"
#include "engine/registry.h"

class Batsman : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "Batsman";
  static void Fields(engine::FieldSet<Batsman>& f);

  void Start();

  void SwipeUp();
  void SwipeUpRight();
  void SwipeRight();
  void SwipeDownRight();
  void SwipeDown();
  void SwipeDownLeft();
  void SwipeLeft();
  void SwipeUpLeft();

  // Angles in degrees as they come, not reduced modulo 360; outside
  // (-360, 360) or NaN plays nothing.
  void SwingBat(float Angle);

  engine::Animator* m_Animator = nullptr;

 private:
  void Trigger(const char* name);
};
