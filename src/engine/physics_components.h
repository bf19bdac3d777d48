// Physics as components: a Collider gives an object a shape in the world, a
// RigidBody on the same object makes it move. A Collider alone is a static
// body, or a trigger volume when `isTrigger` is set.
//
// The transform is what game code moves: an object moved by hand carries its
// body along at the next physics step (a teleport for dynamic bodies, a sweep
// for kinematic ones), and dynamic bodies write their pose back after each step.
#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/physics/world.h"
#include "engine/registry.h"

namespace engine {

class RigidBody;

// What OnCollisionEnter receives: the other object of the new touch.
struct Collision {
  GameObject* gameObject = nullptr;
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;  // from this object towards the other
  const std::string& tag() const;
};

class Collider : public Behaviour {
 public:
  static constexpr const char* kComponentName = "Collider";
  static void Fields(FieldSet<Collider>& f);

  std::string shape = "box";  // sphere, box, capsule, cylinder or plane
  float radius = 0.5f;
  // A cylinder's radius along local z when it is an oval, `radius` being along x; 0 keeps it
  // round.
  float radiusZ = 0;
  float radiusAlongZ() const { return radiusZ > 0 ? radiusZ : radius; }
  Vec3 size{1, 1, 1};  // a box's full extents
  float height = 1;    // capsules and cylinders stand along local y
  Vec3 center;
  bool isTrigger = false;
  float bounciness = 0;
  float friction = 0.5f;
  float rollingFriction = 0;

  physics::BodyId body() const { return body_; }
  RigidBody* attachedRigidBody() const;
  // The body this collider stands for, as handed to the world: shape scaled by
  // the transform, pose, material, and the rigid body's motion settings.
  physics::BodyDesc Describe() const;

  void EngineAttached();
  void EngineDetached();

 private:
  friend class Physics;
  friend class RigidBody;
  // The world's body for this collider. A copy (Instantiate) does not take it: the copy gets a
  // body of its own when it is attached.
  struct OwnBody {
    physics::BodyId id = 0;
    OwnBody() = default;
    OwnBody(const OwnBody&) {}
    OwnBody& operator=(const OwnBody&) { return *this; }
    OwnBody& operator=(physics::BodyId v) {
      id = v;
      return *this;
    }
    operator physics::BodyId() const { return id; }
  };
  OwnBody body_;
};

// The physics shape a collider stands for under a transform's lossy scale: the one the world
// builds, for whoever must draw or place something where it is.
physics::Shape ColliderShape(const Collider& c, Vec3 scale);

class RigidBody : public Behaviour {
 public:
  static constexpr const char* kComponentName = "RigidBody";
  static void Fields(FieldSet<RigidBody>& f);

  float mass = 1;
  bool isKinematic = false;
  bool continuousCollision = false;
  float drag = 0;
  float angularDrag = 0;

  Vec3 velocity() const;
  void SetVelocity(Vec3 v);
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 radiansPerSecond);
  // The velocity changes by impulse / mass at once.
  void AddImpulse(Vec3 impulse);
  bool useGravity() const;
  void SetUseGravity(bool on);
  // Moves body and transform together, at once.
  void SetPosition(Vec3 p);
  void SetRotation(Quat q);
  // Moves body and transform together, at once; a kinematic body lands at rest
  // instead of sweeping there, so it carries no speed into what it touches.
  void Teleport(Vec3 p, Quat q);
  Vec3 position() const;
  bool sleeping() const;

  void EngineAttached();

 private:
  friend class Physics;
  friend class Collider;
  physics::BodyId Body() const;
  bool useGravity_ = true;
};

// The world of the running scene, stepped by the runtime's fixed steps.
class Physics {
 public:
  Physics();
  ~Physics();

  physics::World& world() { return world_; }
  // One fixed step: bodies follow moved transforms, the world steps, transforms
  // follow dynamic bodies, then contact-begin and trigger-exit events go out in
  // the world's stable order.
  void Step(float dt);

  physics::BodyId EnsureBody(Collider& c);
  void Remove(Collider& c);
  // Puts the collider's body where its transform now is without a sweep.
  void Teleport(Collider& c);
  int stepCount() const { return stepCount_; }

 private:
  // Ascending by body id (ids only grow), so Find can search.
  struct Entry {
    physics::BodyId id;
    Collider* collider;
    Vec3 syncedPosition;
    Quat syncedRotation;
    // The transform's version when last synced: an unchanged version is an unmoved object.
    uint64_t syncedVersion;
  };
  Entry* Find(physics::BodyId id);
  void SyncIn();
  void SyncOut();
  void Dispatch();
  // Dispatch's work, out of line: most steps have nothing to send.
  void SendEvents();

  physics::World world_;
  std::vector<Entry> entries_;
  // Transform::watchedChanges() when SyncIn last looked.
  uint64_t syncedChanges_ = ~uint64_t{0};
  int stepCount_ = 0;
};

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
