// Ball tracking beside the match: every delivery's facts (ball_tracking.h)
// and, for the innings' charts, what each delivery scored, in which over,
// and whether it took a wicket. It reads the ball and the scoreboard and
// writes nothing the match reads.
#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/registry.h"
#include "presentation/ball_tracking.h"

namespace engine {
class GameObject;
}
class BallControllerScript;
class GameManager;

// One delivery of the innings, as tracked and as scored.
struct TrackedBall {
  DeliveryTrack track;
  int over = 0;  // 0 for the first over
  // Everything the scoreboard added from this release to the next one.
  int runs = 0;
  int runsOffBat = 0;  // fours, sixes and runs run
  int wickets = 0;
};

class BallTracker : public engine::Behaviour {
 public:
  static constexpr const char* kComponentName = "BallTracker";
  static void Fields(engine::FieldSet<BallTracker>& f);

  // The striker's stumps: their plane (z) and middle (x).
  engine::GameObject* strikerStumps = nullptr;
  float stumpsHalfWidth = 0.115f;
  float stumpsHeight = 0.71f;
  float ballRadius = 0.036f;

  void Start();
  void FixedUpdate();
  void Update();

  // This scene's deliveries, oldest first.
  const std::vector<TrackedBall>& balls() const { return balls_; }
  // The last delivery released, or null before the first.
  const DeliveryTrack* last() const { return balls_.empty() ? nullptr : &balls_.back().track; }
  // Between the release and the reset of a delivery.
  bool live() const { return live_; }
  // Game time of the last release.
  double releasedAt() const { return releasedAt_; }

 private:
  struct Score {
    int total = 0, offBat = 0, wickets = 0;
  };
  static Score Read(const GameManager& gm);
  void Open(const BallControllerScript& ball, engine::Vec3 p);
  void Follow(const BallControllerScript& ball, engine::Vec3 p);

  std::vector<TrackedBall> balls_;
  bool wasThrown_ = false;
  bool live_ = false;
  bool shotOver_ = false;
  double releasedAt_ = 0;
  engine::Vec3 last_;
  // The stumps' plane (z) and middle (x), as the scene placed them.
  float planeZ_ = 20.12f;
  float stumpsX_ = 0;
  Score atRelease_;
};
