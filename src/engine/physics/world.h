// A standalone rigid-body world over Bullet. Bodies are named by handles; Bullet stays hidden.
#pragma once

#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/physics/body.h"
#include "engine/physics/events.h"

namespace engine::physics {

// The step the engine loop feeds to World::Step. 1/120 s divides 30, 60 and 120 Hz frames into
// whole steps, so motion never stutters between frames. It also keeps the checks close enough:
// a 45 m/s ball moves 0.375 m a step (continuous collision covers it), a bat moved by hand
// travels 2.4 times less between checks than at the classic 0.02 s, and Bullet's cap of a
// quarter turn per step still allows 188 rad/s of spin. The match's few bodies cost microseconds
// a step, so the higher rate is cheap.
inline constexpr float kFixedStep = 1.0f / 120.0f;

// Unknown or destroyed ids are ignored by setters and read as zero / identity by getters.
// Angular velocities are in radians per second.
class World {
 public:
  explicit World(Vec3 gravity = {0, -9.81f, 0});
  ~World();
  World(World&&) noexcept;
  World& operator=(World&&) noexcept;
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Ids count up from 1 and are never reused. Plane shapes always make static bodies.
  BodyId Create(const BodyDesc& desc);
  // Safe at any time; drops events that name the body.
  void Destroy(BodyId id);
  bool Valid(BodyId id) const;
  int BodyCount() const;
  BodyKind Kind(BodyId id) const;

  // Dynamic and static bodies jump there with their velocity kept. A kinematic body is swept
  // there during the next Step, so it pushes what lies on its way like a swung bat.
  void SetPose(BodyId id, Vec3 position, Quat rotation);
  // Like SetPose, but a kinematic body lands there at rest instead of being swept: it pushes
  // nothing it arrives against, though it touches it.
  void Teleport(BodyId id, Vec3 position, Quat rotation);
  Vec3 Position(BodyId id) const;
  Quat Rotation(BodyId id) const;

  // Dynamic bodies only; a kinematic body's velocity follows from its SetPose motion.
  Vec3 Velocity(BodyId id) const;
  void SetVelocity(BodyId id, Vec3 velocity);
  Vec3 AngularVelocity(BodyId id) const;
  void SetAngularVelocity(BodyId id, Vec3 radiansPerSecond);
  // Changes the velocity by impulse / mass at once.
  void ApplyImpulse(BodyId id, Vec3 impulse);

  void SetGravityEnabled(BodyId id, bool enabled);
  bool GravityEnabled(BodyId id) const;
  // 0 for kinematic and static bodies, which nothing can move.
  float Mass(BodyId id) const;
  void SetMass(BodyId id, float mass);

  // A dynamic body that has rested for a while sleeps until something touches or moves it; one
  // that nothing can move (no speed, no spin, no gravity) sleeps after its first still step.
  // Every setter above wakes it, so none of them is lost.
  bool Sleeping(BodyId id) const;

  // Exactly one simulation step of dt seconds, then event detection.
  void Step(float dt);
  // Pairs that began touching in the last Step, sorted by (a, b). A pair resting or rolling on
  // each other stays one contact; only touching again after parting is a new one. Pairs of two
  // non-dynamic bodies and pairs with a trigger never appear.
  const std::vector<ContactBegin>& Contacts() const;
  // Dynamic and kinematic bodies whose centre (the collider's centre point) left a trigger's
  // shape in the last Step, sorted by (trigger, body). A body is inside a trigger from the
  // moment either is created.
  const std::vector<TriggerExit>& TriggerExits() const;
  // Bodies the last Step may have moved, ascending: every dynamic body awake before or after
  // it, and every body moved by hand since the step before. Any other body is where it was.
  const std::vector<BodyId>& MovedInLastStep() const;

  // On (the default), a step that can change nothing is skipped: only its broadphase runs, as
  // in Bullet's step. The results are the same bit for bit as Bullet stepping everything, which
  // off restores. Either way a body that cannot move (still, no gravity, no force) sleeps as
  // soon as a step has run with it at rest, rather than after the sleep delay.
  void SetIdleShortcuts(bool on);
  // Steps skipped as idle since the world was made.
  int SkippedSteps() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::physics
