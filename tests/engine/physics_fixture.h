// Bodies of a cricket match, for physics tests built on real Bullet worlds.
#pragma once

#include <vector>

#include "engine/physics/world.h"

namespace physics_test {

using namespace engine;
using namespace engine::physics;

constexpr float kBallRadius = 0.036f;
constexpr float kBallMass = 0.156f;
constexpr Vec3 kStumpHalf{0.0175f, 0.3555f, 0.0175f};

inline Material Grass() {
  return {.bounciness = 0.5f, .friction = 0.6f, .rollingFriction = 0.004f};
}

inline BodyDesc Ground() {
  BodyDesc d;
  d.kind = BodyKind::Static;
  d.shape = Shape::Plane();
  d.material = Grass();
  return d;
}

inline BodyDesc Ball(Vec3 position, bool gravity = true) {
  BodyDesc d;
  d.shape = Shape::Sphere(kBallRadius);
  d.mass = kBallMass;
  d.material = Grass();
  d.position = position;
  d.useGravity = gravity;
  d.continuousCollision = true;
  return d;
}

// A stump standing on the ground at `base`; held by hand (gravity off) until struck.
inline BodyDesc Stump(Vec3 base, BodyKind kind = BodyKind::Dynamic) {
  BodyDesc d;
  d.kind = kind;
  d.shape = Shape::Box(kStumpHalf);
  d.mass = 0.3f;
  d.material = {.bounciness = 0.3f, .friction = 0.5f};
  d.position = base + Vec3{0, kStumpHalf.y, 0};
  d.useGravity = false;
  return d;
}

inline BodyDesc Trigger(Shape shape, Vec3 position, Quat rotation = {}) {
  BodyDesc d;
  d.kind = BodyKind::Static;
  d.shape = shape;
  d.position = position;
  d.rotation = rotation;
  d.isTrigger = true;
  return d;
}

// Every event of a run of steps, in order.
struct Recording {
  std::vector<ContactBegin> contacts;
  std::vector<TriggerExit> exits;
  std::vector<int> contactSteps;  // step index of each contact, counted over all runs
  std::vector<int> exitSteps;
  int steps = 0;
};

inline void StepAndRecord(World& world, int steps, Recording& out) {
  for (int i = 0; i < steps; ++i, ++out.steps) {
    world.Step(kFixedStep);
    for (const ContactBegin& c : world.Contacts()) {
      out.contacts.push_back(c);
      out.contactSteps.push_back(out.steps);
    }
    for (const TriggerExit& e : world.TriggerExits()) {
      out.exits.push_back(e);
      out.exitSteps.push_back(out.steps);
    }
  }
}

inline int Seconds(float s) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): counted as the runtime counts frames
  return static_cast<int>(s / kFixedStep + 0.5f);
}

// Contacts between the two given bodies, either way round.
inline int CountBetween(const std::vector<ContactBegin>& contacts, BodyId x, BodyId y) {
  int n = 0;
  for (const ContactBegin& c : contacts)
    if ((c.a == x && c.b == y) || (c.a == y && c.b == x)) ++n;
  return n;
}

}  // namespace physics_test
