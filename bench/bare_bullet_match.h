// The yardstick for the engine's physics cost: Bullet driven directly, with
// bodies made exactly as engine::physics::World makes them from the same
// descriptions (shapes, filters, sleeping thresholds, continuous collision)
// but with no contact or trigger events collected. Shared by the benchmarks
// that report a figure as a ratio over bare Bullet.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/math.h"
#include "engine/physics/body.h"
#include "engine/physics/bullet_shape.h"
#include "engine/physics/world.h"
#include "engine/physics/world_impl.h"

namespace bare {

using engine::Quat;
using engine::Vec3;
namespace phys = engine::physics;

inline btVector3 Bt(Vec3 v) {
  return {v.x, v.y, v.z};
}
inline btTransform Bt(Vec3 p, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), Bt(p));
}

class BulletWorld {
 public:
  // Configured as the engine configures its world, so a ratio measures the wrapper alone.
  BulletWorld() {
    world_.setGravity({0, -9.81f, 0});
    world_.setForceUpdateAllAabbs(false);
    gDeactivationTime = phys::kSleepDelay;
  }
  ~BulletWorld() {
    for (auto& b : bodies_) world_.removeRigidBody(b.rigid.get());
  }
  BulletWorld(const BulletWorld&) = delete;
  BulletWorld& operator=(const BulletWorld&) = delete;

  btRigidBody* Add(const phys::BodyDesc& d) {
    Entry e;
    e.shape = phys::MakeBulletShape(d.shape);
    const bool isStatic =
        d.shape.kind == phys::ShapeKind::Plane || d.kind == phys::BodyKind::Static;
    const bool kinematic = !isStatic && d.kind == phys::BodyKind::Kinematic;
    const bool dynamic = !isStatic && !kinematic;
    const float mass = dynamic ? std::max(d.mass, 1e-4f) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (dynamic) e.shape.root()->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, e.shape.root(), inertia);
    info.m_startWorldTransform = Bt(d.position, d.rotation);
    info.m_restitution = d.material.bounciness;
    info.m_friction = d.material.friction;
    info.m_rollingFriction = d.material.rollingFriction;
    info.m_linearDamping = d.linearDamping;
    info.m_angularDamping = d.angularDamping;
    info.m_linearSleepingThreshold = 0.02f;
    info.m_angularSleepingThreshold = 0.05f;
    e.rigid = std::make_unique<btRigidBody>(info);
    btRigidBody& r = *e.rigid;
    if (kinematic) {
      r.setCollisionFlags(r.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      r.setActivationState(DISABLE_DEACTIVATION);
    }
    if (!d.useGravity) r.setFlags(r.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    if (d.continuousCollision && dynamic) {
      float inner = phys::InnerRadius(d.shape);
      r.setCcdMotionThreshold(inner * 0.5f);
      r.setCcdSweptSphereRadius(inner);
    }
    const int all = btBroadphaseProxy::AllFilter;
    const int fixedMask =
        all ^ (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter);
    if (d.isTrigger) {
      r.setCollisionFlags(r.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
      world_.addRigidBody(&r, btBroadphaseProxy::SensorTrigger, 0);
    } else if (dynamic) {
      world_.addRigidBody(&r, btBroadphaseProxy::DefaultFilter, all);
    } else {
      world_.addRigidBody(
          &r, kinematic ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::StaticFilter,
          fixedMask);
    }
    bodies_.push_back(std::move(e));
    return bodies_.back().rigid.get();
  }

  // A dynamic body jumps to the pose with the given motion, awake.
  static void Launch(btRigidBody& b, Vec3 position, Vec3 velocity, Vec3 spin = {}) {
    b.setCenterOfMassTransform(Bt(position, Quat::Identity()));
    b.setLinearVelocity(Bt(velocity));
    b.setAngularVelocity(Bt(spin));
    b.activate(true);
  }
  // A kinematic body is swept to the pose during the next step.
  static void Move(btRigidBody& b, Vec3 position, Quat rotation) {
    b.setWorldTransform(Bt(position, rotation));
  }
  // A dynamic body takes over another world's state: pose, motion, sleep and whether gravity
  // pulls it (the game turns that on and off). A body already there is left alone, as the
  // engine leaves a body nobody moved: moving a proxy in the broadphase costs the next step.
  void Mirror(btRigidBody& b, Vec3 position, Quat rotation, Vec3 velocity, Vec3 spin, bool asleep,
              bool gravity) {
    if (gravity != !(b.getFlags() & BT_DISABLE_WORLD_GRAVITY)) {
      b.setFlags(gravity ? b.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                         : b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      b.setGravity(gravity ? world_.getGravity() : btVector3(0, 0, 0));
    }
    const btTransform there = Bt(position, rotation);
    const bool sleeping = b.getActivationState() == ISLAND_SLEEPING;
    if (b.getWorldTransform() == there && b.getLinearVelocity() == Bt(velocity) &&
        b.getAngularVelocity() == Bt(spin) && sleeping == asleep)
      return;
    b.setCenterOfMassTransform(there);
    b.setLinearVelocity(Bt(velocity));
    b.setAngularVelocity(Bt(spin));
    if (asleep) {
      b.setActivationState(ISLAND_SLEEPING);
    } else {
      b.activate(true);
    }
    world_.updateSingleAabb(&b);
  }

  void Step(float dt) { world_.stepSimulation(dt, 0); }
  int BodyCount() const { return static_cast<int>(bodies_.size()); }

 private:
  struct Entry {
    phys::BulletShape shape;
    std::unique_ptr<btRigidBody> rigid;
  };
  btDefaultCollisionConfiguration config_{phys::SmallPools()};
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  // The engine's world class: Bullet's own, with its predictive contacts turned off.
  phys::ClampOnlyCcdWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::vector<Entry> bodies_;
};

// A scripted match in flight: ground, two sets of stumps, a kinematic bat
// swinging through the ball's path, the crease and boundary triggers, and a
// ball bowled again every half second. Both the wrapped world and the bare
// one are built from these descriptions and follow this script.
struct MatchScript {
  static constexpr float kBallRadius = 0.036f;
  static constexpr Vec3 kStumpHalf{0.0175f, 0.3555f, 0.0175f};
  static constexpr Vec3 kBatHalf{0.054f, 0.3f, 0.02f};
  static constexpr float kStumpX[3] = {-0.11f, 0, 0.11f};
  static constexpr float kEndZ[2] = {-10.06f, 10.06f};
  static constexpr int kDeliverySteps = 60;

  static Vec3 BallStart() { return {0.05f, 2.2f, -8}; }
  static Vec3 BallVelocity() { return {0, -4, 45}; }
  // The bat swings through the ball's path near the far stumps.
  static Vec3 BatPosition(int step) {
    float a = static_cast<float>(step % kDeliverySteps - 20) / kDeliverySteps * engine::kPi;
    return {0.3f * std::cos(a), 0.33f, 9.2f - 0.3f * std::sin(a)};
  }

  struct Bodies {
    std::vector<phys::BodyDesc> fixed;  // everything but the bat and the ball
    phys::BodyDesc bat, ball;
  };
  static Bodies Describe() {
    Bodies out;
    phys::BodyDesc ground;
    ground.kind = phys::BodyKind::Static;
    ground.shape = phys::Shape::Plane();
    ground.material = {0.5f, 0.6f, 0.004f};
    out.fixed.push_back(ground);
    for (float z : kEndZ) {
      for (float x : kStumpX) {
        phys::BodyDesc stump;
        stump.shape = phys::Shape::Box(kStumpHalf);
        stump.mass = 0.3f;
        stump.position = {x, kStumpHalf.y, z};
        stump.useGravity = false;
        out.fixed.push_back(stump);
      }
    }
    phys::BodyDesc crease;
    crease.kind = phys::BodyKind::Static;
    crease.isTrigger = true;
    crease.shape = phys::Shape::Box({1.5f, 1, 0.6f});
    crease.position = {0, 0, 9};
    out.fixed.push_back(crease);
    phys::BodyDesc boundary = crease;
    boundary.shape = phys::Shape::Cylinder(65, 40);
    boundary.position = {};
    out.fixed.push_back(boundary);
    out.bat.kind = phys::BodyKind::Kinematic;
    out.bat.shape = phys::Shape::Box(kBatHalf);
    out.bat.position = BatPosition(0);
    out.ball.shape = phys::Shape::Sphere(kBallRadius);
    out.ball.mass = 0.156f;
    out.ball.material = {0.5f, 0.5f, 0.004f};
    out.ball.continuousCollision = true;
    out.ball.position = BallStart();
    return out;
  }
};

// The script straight on Bullet.
struct BareMatch {
  BulletWorld world;
  btRigidBody* ball = nullptr;
  btRigidBody* bat = nullptr;
  int step = 0;

  BareMatch() {
    MatchScript::Bodies b = MatchScript::Describe();
    for (const phys::BodyDesc& d : b.fixed) world.Add(d);
    bat = world.Add(b.bat);
    ball = world.Add(b.ball);
    Launch();
  }
  void Launch() {
    BulletWorld::Launch(*ball, MatchScript::BallStart(), MatchScript::BallVelocity());
  }
  void Step() {
    if (++step % MatchScript::kDeliverySteps == 0) Launch();
    BulletWorld::Move(*bat, MatchScript::BatPosition(step), Quat::Identity());
    world.Step(phys::kFixedStep);
  }
  long Contacts() const { return -1; }  // not collected
};

}  // namespace bare
