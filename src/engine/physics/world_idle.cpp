// Idle steps: between deliveries nothing in the match moves, and Bullet would still damp,
// integrate and test every body for the sleep delay. A step that can change nothing is skipped,
// and bodies that cannot move go to sleep as soon as they are still.
#include "engine/physics/world_impl.h"

namespace engine::physics {

void World::Impl::SleepBodiesAtRest() {
  const btVector3 zero(0, 0, 0);
  const auto& bodies = world.nonStaticBodies();
  for (int i = 0, n = bodies.size(); i < n; ++i) {
    btRigidBody* r = bodies[i];
    if (r->isKinematicObject() || !r->isActive()) continue;
    const Body* b = static_cast<const Body*>(r->getUserPointer());
    // A body moved by hand has contacts from its old pose until a step refreshes them.
    if (!b || b->moved || b->useGravity) continue;
    if (r->getLinearVelocity() != zero || r->getAngularVelocity() != zero) continue;
    if (r->getTotalForce() != zero || r->getTotalTorque() != zero) continue;
    r->setActivationState(ISLAND_SLEEPING);
  }
}

bool World::Impl::Idle() const {
  // After MarkAwake this holds every awake dynamic body and everything moved by hand.
  if (!moved.empty()) return false;
  for (BodyId id : kinematics)
    if (!Find(id)->settled) return false;
  // Bullet wakes whatever a kinematic body shares a contact manifold with, touching or not.
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    if (m->getBody0()->isKinematicObject() || m->getBody1()->isKinematicObject()) return false;
  }
  return true;
}

void World::Impl::SettleKinematics() {
  for (BodyId id : kinematics) {
    Body& b = *Find(id);
    b.settled = !b.moved;
  }
}

}  // namespace engine::physics
