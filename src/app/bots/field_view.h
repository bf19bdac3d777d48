// The field as a player watching the screen sees it: where the ball is and
// where it is going, who stands where, whether a fielder has thrown it in.
#pragma once

#include <vector>

#include "engine/math.h"

namespace bots {

struct FieldView {
  bool valid = false;
  engine::Vec3 ball;
  engine::Vec3 ballVelocity;
  bool ballInFlight = false;
  bool ballStruck = false;
  bool fielderThrew = false;
  bool keeperHasBall = false;
  std::vector<engine::Vec3> fielders;
  engine::Vec3 keeperSpot;
  engine::Vec3 striker;
  engine::Vec3 nonStriker;
  float fielderSpeed = 0;
};

// Empty (not valid) outside the match scene.
FieldView LookAtField();

// A fielder has the ball in hand and is about to throw it in.
bool FielderHoldsBall(const FieldView& view);
// Seconds until the keeper is likely to hold the ball: 0 when he has it.
// `heldFor`: how long a fielder has been holding it.
float SecondsUntilKeeperHasBall(const FieldView& view, float heldFor);
// Distance in the ground plane.
float GroundDistance(engine::Vec3 a, engine::Vec3 b);

}  // namespace bots
