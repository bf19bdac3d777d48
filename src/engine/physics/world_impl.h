// The state behind World: Bullet's world and our bookkeeping. Private to the physics layer.
#pragma once

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/body.h"
#include "engine/physics/bullet_shape.h"
#include "engine/physics/events.h"
#include "engine/physics/world.h"

namespace engine::physics {

struct Body {
  BodyId id = 0;
  BodyKind kind = BodyKind::Dynamic;
  bool isTrigger = false;
  bool useGravity = true;
  float mass = 0;
  uint64_t userId = 0;
  Shape shape;
  BulletShape bulletShape;
  std::unique_ptr<btRigidBody> rigid;
  // Triggers only: ids of the bodies whose centre is inside, ascending.
  std::vector<BodyId> inside;
};

// Bullet's predictive contacts stop fast bodies before they touch anything, without bounce and
// out of sight of contact detection. Without them, continuous collision still clamps a fast
// body's motion at the first hit, and the next step meets a real contact that bounces.
class ClampOnlyCcdWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

// Bullet's default pools hold 4096 contact manifolds and algorithms (about 4 MB) up front; a
// match has a few dozen bodies, and Bullet allocates past a full pool on its own.
inline btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

struct World::Impl {
  btDefaultCollisionConfiguration config{SmallPools()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  ClampOnlyCcdWorld world{&dispatcher, &broadphase, &solver, &config};

  // Slot id - firstSlotId holds body id; destroyed bodies leave an empty slot since ids are not
  // reused. The leading run of empty slots is dropped once it is half the list, so a world
  // whose scenes come and go keeps a list as long as its live bodies, not as all it ever had.
  std::vector<std::unique_ptr<Body>> slots;
  BodyId firstSlotId = 1;
  size_t leadingEmpty = 0;
  std::vector<BodyId> live;      // ascending
  std::vector<BodyId> triggers;  // ascending
  // Pairs touching after the last step, as sorted PairKey values.
  std::vector<uint64_t> touching;
  std::vector<ContactBegin> contacts;
  std::vector<TriggerExit> exits;

  Body* Find(BodyId id) const {
    return id >= firstSlotId && id - firstSlotId < slots.size() ? slots[id - firstSlotId].get()
                                                                : nullptr;
  }
  BodyId NextId() const { return firstSlotId + static_cast<BodyId>(slots.size()); }
  void FreeSlot(BodyId id);
  void DetectContacts();
  void DetectTriggerExits();
  // Recomputes which bodies are inside `trigger` and returns those that were and no longer are.
  std::vector<BodyId> UpdateInside(Body& trigger);
};

inline uint64_t PairKey(BodyId a, BodyId b) {
  return (uint64_t{a} << 32) | b;
}

// Whether the centre of `body`'s collider lies within `trigger`'s shape.
bool CentreInside(const Body& trigger, const Body& body);

}  // namespace engine::physics
