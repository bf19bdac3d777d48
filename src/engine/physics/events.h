// What a world step reports: pairs that started touching and bodies that left triggers.
#pragma once

#include "engine/math.h"
#include "engine/physics/body.h"

namespace engine::physics {

// Two bodies that touch after a step and did not after the one before. `a` was created before
// `b`; `normal` points from a towards b and `point` lies between their surfaces.
struct ContactBegin {
  BodyId a = 0, b = 0;
  Vec3 point;
  Vec3 normal;
};

// A body whose centre was inside the trigger before a step and is outside after it.
struct TriggerExit {
  BodyId trigger = 0, body = 0;
};

}  // namespace engine::physics
