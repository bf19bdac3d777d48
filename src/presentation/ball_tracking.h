// What ball tracking knows about one delivery, and the geometry that finds it:
// where the ball pitched, where it met the bat or crossed the plane of the
// striker's stumps, where an unhit ball's free flight would have carried it
// on to that plane, and where a struck ball went. Built beside the match from
// the ball's own positions; nothing here changes the play.
#pragma once

#include <optional>

#include "engine/math.h"

// A struck ball's travel on the ground plane, from the point where the bat
// met it to the farthest point it reached.
struct ShotLine {
  // Degrees: 0 straight back past the bowler (towards -z), 90 towards +x,
  // -90 towards -x, +-180 behind the striker.
  float direction = 0;
  float distance = 0;  // metres
};

struct DeliveryTrack {
  // Releases seen since the scene started, this one included.
  int serial = 0;
  engine::Vec3 release;
  std::optional<engine::Vec3> pitch;
  // The ball's position when the bat launched it.
  std::optional<engine::Vec3> bat;
  // Where the unhit ball crossed the plane of the striker's stumps.
  std::optional<engine::Vec3> stumps;
  // Where the unhit ball's flight after its release or its pitch would have
  // crossed that plane, had nothing stopped it.
  std::optional<engine::Vec3> projected;
  bool wouldHitStumps = false;
  std::optional<ShotLine> shot;
  // Seconds of game time after the release: the bat or the stumps' plane.
  std::optional<float> contactAt;
};

// Where the segment a-b crosses the plane z = planeZ going towards +z; empty
// when it does not.
std::optional<engine::Vec3> CrossingTowardsPlusZ(engine::Vec3 a, engine::Vec3 b, float planeZ);

// Where a body at `p` moving at `v` under `gravity` (m/s^2, downwards) first
// reaches z = planeZ; empty when it never does (it is not moving towards it).
std::optional<engine::Vec3> FlightToPlane(engine::Vec3 p, engine::Vec3 v, float gravity,
                                          float planeZ);

// The shot from `from` to `to` on the ground plane.
ShotLine ShotBetween(engine::Vec3 from, engine::Vec3 to);

// Whether a ball of `radius` at `p` on the stumps' plane touches stumps
// centred on x = stumpsX, `halfWidth` either side, from the ground to `height`.
bool HitsStumps(engine::Vec3 p, float radius, float stumpsX, float halfWidth, float height);
