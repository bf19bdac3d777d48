// A crowd block's flip-book: steps through the eight pictures of its texture
// sheet (2 columns, 4 rows), starting after a random delay so that
// neighbouring blocks cheer out of step.
#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"

namespace engine {
class MeshRenderer;
}

class Animate_Crowd : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "Animate_Crowd";
  static void Fields(engine::FieldSet<Animate_Crowd>& f);

  static constexpr int kFrames = 8;

  engine::MeshRenderer* Rend = nullptr;
  // Seconds between pictures.
  float TimeDiff = 0.1f;
  // Seconds before the first picture; drawn at random before the first frame.
  float StartDelay = 0.1f;

  void Start();
  // Shows the current picture and moves on to the next.
  void Anim();

 private:
  int step = 0;
};
