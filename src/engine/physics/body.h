// What a rigid body is made of: the description handed to World::Create.
#pragma once

#include <cstdint>

#include "engine/math.h"
#include "engine/physics/shape.h"

namespace engine::physics {

// 0 is never a live body.
using BodyId = uint32_t;

enum class BodyKind {
  Dynamic,    // moved by forces, gravity and contacts
  Kinematic,  // moved by hand with SetPose; pushes dynamic bodies, nothing pushes it
  Static,     // never moves by itself
};

// Where two bodies touch, each value is the average of their two materials.
struct Material {
  float bounciness = 0;       // restitution, 0 (dead) to 1 (keeps all speed)
  float friction = 0.5f;      // Coulomb sliding friction
  float rollingFriction = 0;  // resists rolling; metres of lever, so small (ball on grass: 0.004)
};

struct BodyDesc {
  BodyKind kind = BodyKind::Dynamic;
  Shape shape;
  Material material;
  float mass = 1;  // kg; used by dynamic bodies only
  Vec3 position;
  Quat rotation;
  bool useGravity = true;
  // A trigger pushes nothing and is never in a contact; it reports bodies leaving it.
  bool isTrigger = false;
  // Sweeps the body's motion each step so a fast small body cannot pass through thin ones.
  bool continuousCollision = false;
  float linearDamping = 0;   // fraction of speed lost per second
  float angularDamping = 0;  // fraction of spin lost per second
};

}  // namespace engine::physics
