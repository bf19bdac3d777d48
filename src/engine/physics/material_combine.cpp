/*
 * Swaps Bullet's rules for combining the materials of a touching pair for plain averages, so a
 * ball of bounciness 0.8 on ground of 0 gets (0.8 + 0) * 0.5 = 0.4.
 */
#include "engine/physics/material_combine.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace engine::physics {
namespace {

// The sum treats both bodies alike, so the order in which Bullet passes the pair cannot change the
// result.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) * btScalar(0.5);
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) * btScalar(0.5);
}
btScalar AverageRollingFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRollingFriction() + b->getRollingFriction()) * btScalar(0.5);
}

}  // namespace

void UseAverageMaterials() {
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRollingFrictionCallback = &AverageRollingFriction;
}

}  // namespace engine::physics
