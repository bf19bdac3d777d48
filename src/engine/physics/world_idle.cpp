// Idle steps: between deliveries nothing in the match moves, and Bullet would still damp,
// integrate and test every body for the sleep delay. Bodies that cannot move go to sleep as soon
// as they are still, and a step that can change nothing runs only what Bullet's step would
// still change: its broadphase.
//
// Still bodies sleep early with the shortcuts off too: Bullet keeps an awake still body's pose
// passing through a quaternion every step, which need not give back the same bits, so sleeping
// it early only when skipping would part the two ways a little on every turned ball.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/physics/world_impl.h"

namespace engine::physics {

void World::Impl::SleepOrMarkAwake() {
  const btVector3 zero(0, 0, 0);
  const auto& bodies = world.nonStaticBodies();
  for (int i = 0, n = bodies.size(); i < n; ++i) {
    btRigidBody* r = bodies[i];
    if (r->isKinematicObject() || !r->isActive()) continue;
    auto* b = static_cast<Body*>(r->getUserPointer());
    if (!b) continue;
    // A body moved by hand has contacts from its old pose until a step refreshes them.
    bool still = !b->moved && !b->useGravity && r->getLinearVelocity() == zero &&
                 r->getAngularVelocity() == zero && r->getTotalForce() == zero &&
                 r->getTotalTorque() == zero;
    if (still) {
      r->setActivationState(ISLAND_SLEEPING);
    } else {
      MarkMoved(*b);
    }
  }
}

void World::Impl::SkipIdleStep(float dt, bool first) {
  if (first) {
    // Bullet predicts every body's next pose each step, asleep or not; with no speed that
    // depends on the pose alone, so once a quiet spell is enough.
    const auto& bodies = world.nonStaticBodies();
    for (int i = 0, n = bodies.size(); i < n; ++i) {
      btRigidBody* r = bodies[i];
      auto* b = static_cast<Body*>(r->getUserPointer());
      if (r->isKinematicObject() || !b || b->predicted) continue;
      r->predictIntegratedTransform(dt, r->getInterpolationWorldTransform());
      b->predicted = true;
    }
  }
  RefreshAwakeBoxes(first);
  broadphase.calculateOverlappingPairs(&dispatcher);
  ++skippedSteps;
}

void World::Impl::RefreshAwakeBoxes(bool first) {
  if (first) {
    awakeInSpell.clear();
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = 0, n = objects.size(); i < n; ++i) {
      if (objects[i]->isActive()) awakeInSpell.push_back(objects[i]);
    }
  }
  for (btCollisionObject* o : awakeInSpell) {
    // Bullet takes an object whose box overflows out of the simulation as it refreshes it.
    if (o->isActive()) RefreshBox(o);
  }
}

void World::Impl::RefreshBox(btCollisionObject* o) {
  auto* b = static_cast<Body*>(o->getUserPointer());
  auto* proxy = static_cast<btDbvtProxy*>(o->getBroadphaseHandle());
  if (!b || !b->settled || proxy->stage == btDbvtBroadphase::STAGECOUNT) {
    world.updateSingleAabb(o);
    return;
  }
  // btDbvtBroadphase::setAabb for a box inside its leaf's: counted, and the proxy moved to
  // the head of the current stage's list, so it stays in the moving set.
  ++broadphase.m_updates_call;
  btDbvtProxy*& from = broadphase.m_stageRoots[proxy->stage];
  if (proxy->links[0]) {
    proxy->links[0]->links[1] = proxy->links[1];
  } else {
    from = proxy->links[1];
  }
  if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
  btDbvtProxy*& to = broadphase.m_stageRoots[broadphase.m_stageCurrent];
  proxy->links[0] = nullptr;
  proxy->links[1] = to;
  if (to) to->links[0] = proxy;
  to = proxy;
  proxy->stage = broadphase.m_stageCurrent;
}

void World::Impl::SettleKinematics() {
  kinematicsAtRest = true;
  for (BodyId id : kinematics) {
    Body& b = *Find(id);
    b.settled = !b.moved;
    kinematicsAtRest = kinematicsAtRest && b.settled;
  }
  if (!kinematicsAtRest) return;
  // Bullet wakes whatever a kinematic body shares a contact manifold with, touching or not.
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (m->getBody0()->isKinematicObject() || m->getBody1()->isKinematicObject()) {
      kinematicsAtRest = false;
      return;
    }
  }
}

}  // namespace engine::physics
