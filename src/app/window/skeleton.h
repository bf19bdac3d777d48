// Joint positions for a posed figure in its own space: feet on y = 0,
// facing +z, +x to its right. Arms follow the shoulder angles, except that a
// two-handed bat pose places both hands on the handle and solves the elbows.
#pragma once

#include "app/window/pose.h"
#include "engine/math.h"

namespace gfx {

namespace body {
constexpr float kHipHeight = 0.92f, kThigh = 0.46f, kShin = 0.43f;
constexpr float kSpine = 0.55f, kShoulderHalfWidth = 0.19f, kShoulderDrop = 0.05f;
constexpr float kUpperArm = 0.30f, kForearm = 0.27f, kHeadRadius = 0.11f;
constexpr float kBatLength = 0.86f;
}  // namespace body

struct Skeleton {
  // Index 0 is the figure's left side, 1 its right.
  engine::Vec3 pelvis, neck, head;
  engine::Quat pelvisRotation, torsoRotation, headRotation;
  engine::Vec3 shoulder[2], elbow[2], hand[2];
  engine::Vec3 hip[2], knee[2], ankle[2];
  engine::Quat footRotation[2];
  bool hasBat = false;
  engine::Vec3 batTop, batDirection;  // handle end and unit vector towards the toe
  bool finger = false;                // index finger raised from the right hand
};

Skeleton SolveSkeleton(const Pose& pose, bool holdsBat);

// Shortest rotation taking +y onto `direction`.
engine::Quat RotationFromUp(engine::Vec3 direction);
// Rotation taking +y onto `up` exactly and +z as close to `forward` as allowed.
engine::Quat RotationUpForward(engine::Vec3 up, engine::Vec3 forward);

}  // namespace gfx
