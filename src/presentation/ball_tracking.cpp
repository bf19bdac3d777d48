/*
 * Plain geometry on positions and velocities, with no state kept between calls.
 */
#include "presentation/ball_tracking.h"

#include <cmath>

using engine::Vec3;

std::optional<Vec3> CrossingTowardsPlusZ(Vec3 a, Vec3 b, float planeZ) {
  // A start on the plane does not count but an end on it does, so consecutive segments report one
  // crossing once, and the divisor below is never zero.
  if (!(a.z < planeZ && b.z >= planeZ)) return std::nullopt;
  float t = (planeZ - a.z) / (b.z - a.z);
  return engine::Lerp(a, b, t);
}

std::optional<Vec3> FlightToPlane(Vec3 p, Vec3 v, float gravity, float planeZ) {
  if (v.z <= 0 || p.z > planeZ) return std::nullopt;
  float t = (planeZ - p.z) / v.z;
  return Vec3{p.x + v.x * t, p.y + v.y * t - 0.5f * gravity * t * t, planeZ};
}

ShotLine ShotBetween(Vec3 from, Vec3 to) {
  float dx = to.x - from.x, dz = to.z - from.z;
  ShotLine s;
  s.distance = std::sqrt(dx * dx + dz * dz);
  // Negating dz puts 0 degrees towards -z: dx = 10, dz = 0 gives 90.
  s.direction = s.distance > 0 ? std::atan2(dx, -dz) * 180.0f / 3.14159265f : 0;
  return s;
}

bool HitsStumps(Vec3 p, float radius, float stumpsX, float halfWidth, float height) {
  return std::fabs(p.x - stumpsX) <= halfWidth + radius && p.y - radius <= height && p.y >= 0;
}
