/*
 * Runs rigid bodies on Bullet behind ids. Create builds a body, enters it in Bullet's world and
 * files its id in ascending lists by role; Destroy undoes all of that before the body's memory
 * goes. The setters ignore an unknown id, and those that change velocity, mass or gravity also
 * raise the restless flag. Step reads that flag to decide whether it can skip a world at rest;
 * otherwise it simulates and then gathers the contacts and trigger exits that callers read until
 * the next step.
 */
#include "engine/physics/world.h"

#include <algorithm>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/material_combine.h"
#include "engine/physics/world_impl.h"

namespace engine::physics {
namespace {

// Bullet takes a mass of zero to mean an immovable body, so a dynamic body is held at or above
// this.
constexpr float kMinMass = 1e-4f;
// Bullet's defaults (0.8 m/s, 1 rad/s) would freeze a slow ball or a drifting body after two
// seconds; these only let bodies that have truly stopped fall asleep.
constexpr float kSleepLinearSpeed = 0.02f;
constexpr float kSleepAngularSpeed = 0.05f;
// Continuous collision takes over once a step moves the body this share of its inner radius.
constexpr float kCcdMotionShare = 0.5f;

btVector3 Inertia(const btCollisionShape& shape, float mass) {
  btVector3 inertia(0, 0, 0);
  shape.calculateLocalInertia(mass, inertia);
  return inertia;
}

// The binary search needs ids in ascending order. An id that is not in the list changes nothing,
// so Destroy can try every list without asking what kind of body it has.
void RemoveId(std::vector<BodyId>& ids, BodyId id) {
  auto it = std::lower_bound(ids.begin(), ids.end(), id);
  if (it != ids.end() && *it == id) ids.erase(it);
}

}  // namespace

World::World(Vec3 gravity) : impl_(std::make_unique<Impl>()) {
  UseAverageMaterials();
  impl_->world.setGravity(ToBt(gravity));
  // Only moving bodies need their bounds refreshed each step; SetPose and Teleport refresh a
  // body moved by hand, so the many resting ones (ground, stands, triggers) cost nothing.
  impl_->world.setForceUpdateAllAabbs(false);
}

World::~World() {
  // Bodies leave Bullet's world before it is torn down.
  for (auto& slot : impl_->slots)
    if (slot) impl_->world.removeRigidBody(slot->rigid.get());
}

World::World(World&&) noexcept = default;
World& World::operator=(World&&) noexcept = default;

BodyId World::Create(const BodyDesc& desc) {
  Impl& w = *impl_;
  auto body = std::make_unique<Body>();
  body->id = w.NextId();
  // A plane becomes static whatever kind was asked for, and so gets zero mass and inertia below.
  body->kind = desc.shape.kind == ShapeKind::Plane ? BodyKind::Static : desc.kind;
  body->isTrigger = desc.isTrigger;
  body->useGravity = desc.useGravity;
  body->shape = desc.shape;
  body->bulletShape = MakeBulletShape(desc.shape);
  bool dynamic = body->kind == BodyKind::Dynamic;
  body->mass = dynamic ? std::max(desc.mass, kMinMass) : 0.0f;

  btCollisionShape* shape = body->bulletShape.root();
  // There is no motion state (the nullptr), so the start pose is set on the info and poses are
  // later read straight from the rigid body.
  btRigidBody::btRigidBodyConstructionInfo info(
      body->mass, nullptr, shape, dynamic ? Inertia(*shape, body->mass) : btVector3(0, 0, 0));
  info.m_startWorldTransform = ToBt(desc.position, desc.rotation);
  info.m_restitution = desc.material.bounciness;
  info.m_friction = desc.material.friction;
  info.m_rollingFriction = desc.material.rollingFriction;
  info.m_linearDamping = desc.linearDamping;
  info.m_angularDamping = desc.angularDamping;
  info.m_linearSleepingThreshold = kSleepLinearSpeed;
  info.m_angularSleepingThreshold = kSleepAngularSpeed;
  body->rigid = std::make_unique<btRigidBody>(info);
  btRigidBody& rigid = *body->rigid;
  // The Body lives on the heap, so this pointer stays good when the slots vector grows or shifts
  // its elements.
  rigid.setUserPointer(body.get());
  rigid.setUserIndex(static_cast<int>(body->id));

  if (body->kind == BodyKind::Kinematic) {
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Keeps Bullet from putting a kinematic body to sleep while it stands still between poses.
    rigid.setActivationState(DISABLE_DEACTIVATION);
  }
  // Read by addRigidBody, which gives the world's gravity only to bodies without this flag.
  if (!desc.useGravity) rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // For a sphere of radius 0.1 the sweep starts once a step moves it more than 0.05, and it sweeps
  // a sphere of 0.1.
  if (desc.continuousCollision && dynamic) {
    float inner = InnerRadius(desc.shape);
    rigid.setCcdMotionThreshold(inner * kCcdMotionShare);
    rigid.setCcdSweptSphereRadius(inner);
  }

  if (desc.isTrigger) {
    // An empty mask keeps triggers out of every broadphase pair: no narrowphase, no push.
    rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    w.world.addRigidBody(&rigid, btBroadphaseProxy::SensorTrigger, 0);
  } else {
    // Bullet pairs two bodies only if each one's group is in the other's mask. Static and
    // kinematic bodies leave out both of their own groups, so a pair needs at least one dynamic
    // body.
    int group = dynamic                             ? btBroadphaseProxy::DefaultFilter
                : body->kind == BodyKind::Kinematic ? btBroadphaseProxy::KinematicFilter
                                                    : btBroadphaseProxy::StaticFilter;
    int mask = dynamic ? btBroadphaseProxy::AllFilter
                       : btBroadphaseProxy::AllFilter ^
                             (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter);
    w.world.addRigidBody(&rigid, group, mask);
  }

  // Taken before the move below, which leaves `body` null.
  BodyId id = body->id;
  Body& created = *body;
  // FreeSlot finds a body at index id - firstSlotId, so bodies have to be appended in the order of
  // their ids.
  w.slots.push_back(std::move(body));
  // Ids only grow, so appending keeps these lists ascending.
  w.live.push_back(id);
  // A new body's contacts are unknown until its first step.
  w.MarkMoved(created);
  if (created.kind == BodyKind::Kinematic) w.kinematics.push_back(id);
  if (created.isTrigger) {
    w.triggers.push_back(id);
    w.UpdateInside(created);
  } else if (created.kind != BodyKind::Static) {
    // A body made inside a trigger is recorded at once, without waiting for a step. Its id is the
    // largest so far, so push_back keeps `inside` ascending for RemoveId.
    for (BodyId t : w.triggers) {
      Body& trigger = *w.Find(t);
      if (CentreInside(trigger, created)) trigger.inside.push_back(id);
    }
  }
  return id;
}

void World::Destroy(BodyId id) {
  Impl& w = *impl_;
  Body* body = w.Find(id);
  if (!body) return;
  // Bullet holds a raw pointer to the rigid body, so it must let go before FreeSlot deletes it.
  w.world.removeRigidBody(body->rigid.get());
  RemoveId(w.live, id);
  RemoveId(w.triggers, id);
  RemoveId(w.kinematics, id);
  std::erase(w.moved, id);
  for (BodyId t : w.triggers) RemoveId(w.Find(t)->inside, id);
  // A key packs the two ids of a pair into its upper and lower 32 bits, so ids 3 and 7 share one
  // key and destroying either must drop it.
  std::erase_if(w.touching, [id](uint64_t key) {
    return static_cast<BodyId>(key >> 32) == id || static_cast<BodyId>(key) == id;
  });
  // Reports of the last step go too, so a caller reading them after a Destroy meets no contact or
  // exit that names the dead body.
  std::erase_if(w.contacts, [id](const ContactBegin& c) { return c.a == id || c.b == id; });
  std::erase_if(w.exits, [id](const TriggerExit& e) { return e.trigger == id || e.body == id; });
  w.FreeSlot(id);
  w.restless = true;
}

// Deletes the body and trims the front of the slots once at least half of them are empty leading
// ones, so old ids do not pile up and the shifting stays rare. With 10 slots, firstSlotId 1 and 5
// leading empties, 5 * 2 < 10 is false: five slots go, firstSlotId becomes 6, and id 6 now sits at
// index 0. With 4 leading empties nothing moves. Gaps further back stay, since closing them would
// break the index rule.
void World::Impl::FreeSlot(BodyId id) {
  slots[id - firstSlotId].reset();
  while (leadingEmpty < slots.size() && !slots[leadingEmpty]) ++leadingEmpty;
  if (leadingEmpty * 2 < slots.size()) return;
  slots.erase(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(leadingEmpty));
  firstSlotId += static_cast<BodyId>(leadingEmpty);
  leadingEmpty = 0;
}

bool World::Valid(BodyId id) const {
  return impl_->Find(id) != nullptr;
}
int World::BodyCount() const {
  return static_cast<int>(impl_->live.size());
}

BodyKind World::Kind(BodyId id) const {
  Body* b = impl_->Find(id);
  // An unknown id reads as Static, so use Valid to tell the two apart.
  return b ? b->kind : BodyKind::Static;
}

void World::SetPose(BodyId id, Vec3 position, Quat rotation) {
  Body* b = impl_->Find(id);
  if (!b) return;
  btTransform t = ToBt(position, rotation);
  btRigidBody& rigid = *b->rigid;
  switch (b->kind) {
    case BodyKind::Kinematic:
      // Leaving the interpolation transform at the old pose lets the step derive the velocity
      // that carries the body from there to here.
      rigid.setWorldTransform(t);
      break;
    case BodyKind::Dynamic:
      // Moves the interpolation transform along with the body and leaves its velocity as it was,
      // so a moving body carries on from the new place.
      rigid.setCenterOfMassTransform(t);
      rigid.activate(true);
      break;
    case BodyKind::Static:
      // Both transforms get the new pose, so no motion is seen between them.
      rigid.setWorldTransform(t);
      rigid.setInterpolationWorldTransform(t);
      break;
  }
  impl_->world.updateSingleAabb(&rigid);
  impl_->MarkMoved(*b);
}

void World::Teleport(BodyId id, Vec3 position, Quat rotation) {
  Body* b = impl_->Find(id);
  if (!b) return;
  // Only a kinematic body gets a velocity from a change of pose, so for the other kinds SetPose is
  // already a jump.
  if (b->kind != BodyKind::Kinematic) return SetPose(id, position, rotation);
  btTransform t = ToBt(position, rotation);
  btRigidBody& rigid = *b->rigid;
  // With both transforms equal the step derives no velocity from the jump.
  rigid.setWorldTransform(t);
  rigid.setInterpolationWorldTransform(t);
  // Clears the velocity left by earlier moves, which would otherwise still push bodies touching
  // it.
  rigid.setLinearVelocity(btVector3(0, 0, 0));
  rigid.setAngularVelocity(btVector3(0, 0, 0));
  rigid.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  rigid.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  impl_->world.updateSingleAabb(&rigid);
  impl_->MarkMoved(*b);
}

Vec3 World::Position(BodyId id) const {
  Body* b = impl_->Find(id);
  return b ? FromBt(b->rigid->getWorldTransform().getOrigin()) : Vec3{};
}

Quat World::Rotation(BodyId id) const {
  Body* b = impl_->Find(id);
  return b ? FromBt(b->rigid->getWorldTransform().getRotation()) : Quat{};
}

Vec3 World::Velocity(BodyId id) const {
  Body* b = impl_->Find(id);
  return b ? FromBt(b->rigid->getLinearVelocity()) : Vec3{};
}

void World::SetVelocity(BodyId id, Vec3 velocity) {
  Body* b = impl_->Find(id);
  // A kinematic body's velocity comes from its poses and a static one has none, so both are left
  // alone.
  if (!b || b->kind != BodyKind::Dynamic) return;
  b->rigid->setLinearVelocity(ToBt(velocity));
  // A sleeping body is not moved by Bullet, so it must be woken for the new velocity to show; the
  // flag below keeps Step from taking its first shortcut.
  b->rigid->activate(true);
  impl_->restless = true;
}

Vec3 World::AngularVelocity(BodyId id) const {
  Body* b = impl_->Find(id);
  return b ? FromBt(b->rigid->getAngularVelocity()) : Vec3{};
}

void World::SetAngularVelocity(BodyId id, Vec3 radiansPerSecond) {
  Body* b = impl_->Find(id);
  if (!b || b->kind != BodyKind::Dynamic) return;
  b->rigid->setAngularVelocity(ToBt(radiansPerSecond));
  b->rigid->activate(true);
  impl_->restless = true;
}

void World::ApplyImpulse(BodyId id, Vec3 impulse) {
  Body* b = impl_->Find(id);
  if (!b || b->kind != BodyKind::Dynamic) return;
  // Acts at the centre of mass, so it adds no spin: an impulse of 3 on a mass of 0.5 adds 6 m/s.
  b->rigid->applyCentralImpulse(ToBt(impulse));
  b->rigid->activate(true);
  impl_->restless = true;
}

void World::SetGravityEnabled(BodyId id, bool enabled) {
  Body* b = impl_->Find(id);
  if (!b) return;
  b->useGravity = enabled;
  btRigidBody& rigid = *b->rigid;
  if (enabled) {
    rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // The flag alone does not change the gravity the body already carries, so that is set here as
    // well, and zeroed in the other branch.
    rigid.setGravity(impl_->world.getGravity());
  } else {
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(btVector3(0, 0, 0));
  }
  if (b->kind == BodyKind::Dynamic) rigid.activate(true);
  impl_->restless = true;
}

bool World::GravityEnabled(BodyId id) const {
  Body* b = impl_->Find(id);
  return b && b->useGravity;
}

float World::Mass(BodyId id) const {
  Body* b = impl_->Find(id);
  return b ? b->mass : 0.0f;
}

void World::SetMass(BodyId id, float mass) {
  Body* b = impl_->Find(id);
  if (!b || b->kind != BodyKind::Dynamic) return;
  b->mass = std::max(mass, kMinMass);
  btRigidBody& rigid = *b->rigid;
  // Inertia grows with mass, so it is worked out anew; updateInertiaTensor then carries it into
  // world axes for the body's present rotation.
  rigid.setMassProps(b->mass, Inertia(*rigid.getCollisionShape(), b->mass));
  rigid.updateInertiaTensor();
  rigid.activate(true);
  impl_->restless = true;
}

bool World::Sleeping(BodyId id) const {
  Body* b = impl_->Find(id);
  return b && b->rigid->getActivationState() == ISLAND_SLEEPING;
}

void World::Step(float dt) {
  Impl& w = *impl_;
  // Cleared ahead of the early returns, so a step of zero length or a skipped one does not repeat
  // old reports.
  w.contacts.clear();
  w.exits.clear();
  w.movedInStep.clear();
  if (dt <= 0) return;
  if (w.idleShortcuts && !w.restless) {
    // Nothing was woken, moved, made or destroyed since a step found the world idle.
    w.SkipIdleStep(dt, false);
    return;
  }
  w.SleepOrMarkAwake();
  if (w.idleShortcuts && w.Idle()) {
    // Later steps can now leave at the first check, without asking each time whether the world is
    // idle, until a change raises the flag again.
    w.restless = false;
    w.SkipIdleStep(dt, true);
    return;
  }
  // Bullet's sleep delay is one value for the whole process.
  gDeactivationTime = kSleepDelay;
  // No substeps: the caller owns the fixed-step loop.
  w.world.stepSimulation(dt, 0);
  // The detection calls come after the simulation because they report on the poses it produced.
  w.SettleKinematics();
  w.MarkAwake();
  w.DetectContacts();
  w.DetectTriggerExits();
}

// Refers to the world's own list, which the next Step clears and Destroy may shorten; copy it to
// keep it longer.
const std::vector<ContactBegin>& World::Contacts() const {
  return impl_->contacts;
}
const std::vector<TriggerExit>& World::TriggerExits() const {
  return impl_->exits;
}
const std::vector<BodyId>& World::MovedInLastStep() const {
  return impl_->movedInStep;
}

void World::SetIdleShortcuts(bool on) {
  impl_->idleShortcuts = on;
  // Makes the next step look at the world's state afresh rather than trust what was found before
  // the switch.
  impl_->restless = true;
}
int World::SkippedSteps() const {
  return impl_->skippedSteps;
}

}  // namespace engine::physics
