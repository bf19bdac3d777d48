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

// How long a body must stay below the sleeping speeds before it sleeps. Bullet's two seconds
// kept a ball that had stopped after a dead delivery awake through most of the wait for the
// next one; a quarter of a second at under 2 cm/s is rest.
inline constexpr float kSleepDelay = 0.25f;

struct Body {
  BodyId id = 0;
  BodyKind kind = BodyKind::Dynamic;
  bool isTrigger = false;
  bool useGravity = true;
  float mass = 0;
  Shape shape;
  BulletShape bulletShape;
  std::unique_ptr<btRigidBody> rigid;
  // Triggers only: ids of the bodies whose centre is inside, ascending.
  std::vector<BodyId> inside;
  // Listed in World::Impl::moved since the last detection.
  bool moved = false;
  // Kinematic bodies: the last step ran with the body where it already was, so its velocity is
  // the one another step from the same pose would give.
  bool settled = false;
  // Dynamic bodies: the predicted pose Bullet keeps is the one it would predict from here, as a
  // step with the body asleep leaves it.
  bool predicted = false;
};

// Bullet's predictive contacts stop fast bodies before they touch anything, without bounce and
// out of sight of contact detection. Without them, continuous collision still clamps a fast
// body's motion at the first hit, and the next step meets a real contact that bounces.
class ClampOnlyCcdWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

 protected:
  void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }

 public:
  // Dynamic and kinematic bodies: the only ones a step can move.
  const btAlignedObjectArray<btRigidBody*>& nonStaticBodies() const {
    return m_nonStaticRigidBodies;
  }
};

// Bullet's default pools hold 4096 contact manifolds and algorithms (about 4 MB) up front; a
// match has a few dozen bodies, and Bullet allocates past a full pool on its own.
inline btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

// A pair's touch after a step, before it is known whether the pair touched already.
struct Touch {
  uint64_t key;
  float distance;
  ContactBegin contact;
};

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
  // Bullet counts kinematic bodies as static (no mass), so its list of moving bodies omits them.
  std::vector<BodyId> kinematics;  // ascending
  // Pairs touching after the last step, as sorted PairKey values.
  std::vector<uint64_t> touching;
  std::vector<ContactBegin> contacts;
  std::vector<TriggerExit> exits;
  // Bodies that may have moved since the last detection: moved by hand, or dynamic and awake
  // before or after the step (a sleeping body is not integrated, a kinematic one moves only by
  // hand). Trigger membership is rechecked for these alone; a trigger that moved is rechecked
  // whole. After a step `movedInStep` holds the step's list, ascending.
  std::vector<BodyId> moved;
  std::vector<BodyId> movedInStep;
  // Scratch lists kept from step to step: a step allocates nothing once they have grown.
  std::vector<Touch> touchScratch;
  std::vector<uint64_t> keyScratch;
  std::vector<BodyId> insideScratch;
  // The objects awake when a quiet spell began, in the world's order: nothing can wake another
  // until the spell ends (whatever could marks the world restless), so its steps walk only these.
  std::vector<btCollisionObject*> awakeInSpell;
  // Idle steps are skipped and still bodies put to sleep at once; off, every step is Bullet's.
  bool idleShortcuts = true;
  int skippedSteps = 0;
  // False once a step was found idle, until a body is woken, moved by hand, made or destroyed.
  bool restless = true;
  // After the last step: every kinematic body settled, none sharing a manifold with a dynamic one.
  bool kinematicsAtRest = false;

  Body* Find(BodyId id) const {
    return id >= firstSlotId && id - firstSlotId < slots.size() ? slots[id - firstSlotId].get()
                                                                : nullptr;
  }
  BodyId NextId() const { return firstSlotId + static_cast<BodyId>(slots.size()); }
  void FreeSlot(BodyId id);
  void MarkMoved(Body& b) {
    restless = true;
    b.predicted = false;
    if (b.moved) return;
    b.moved = true;
    moved.push_back(b.id);
  }
  // After a step: marks the bodies awake as moved; the others' predicted poses are Bullet's.
  void MarkAwake();
  // MarkAwake, but first puts to sleep the dynamic bodies nothing can move: no speed, no spin,
  // no gravity, and awake through the last step at their pose, so their contacts are its own.
  void SleepOrMarkAwake();
  // What Bullet's step still does to a world in which nothing can move: the broadphase
  // rebalances its tree, hands on its staged proxies and drops stale pairs every step, and the
  // pairs and contacts of later steps follow from that; sleeping bodies get a predicted pose.
  // `first`: the first step of a quiet spell.
  void SkipIdleStep(float dt, bool first);
  // The awake bodies' boxes refreshed, as Bullet's step begins; a settled kinematic body's box
  // is the one it has, and refreshing it only moves its proxy to the broadphase's current stage.
  // `first`: find the awake ones among all objects, else among those found then.
  void RefreshAwakeBoxes(bool first);
  void RefreshBox(btCollisionObject* o);
  // Whether a step could change nothing: no dynamic body awake, none moved by hand since the
  // last step, every kinematic body settled and touching no dynamic one (which it would wake).
  bool Idle() const { return moved.empty() && kinematicsAtRest; }
  // After a step: which kinematic bodies are settled, and kinematicsAtRest.
  void SettleKinematics();
  void DetectContacts();
  void DetectTriggerExits();
  // Recomputes which bodies are inside `trigger` and returns those that were and no longer are.
  std::vector<BodyId> UpdateInside(Body& trigger);
  // The same for the moved bodies alone, appending exits to `exits`.
  void UpdateInsideForMoved(Body& trigger);
};

inline uint64_t PairKey(BodyId a, BodyId b) {
  return (uint64_t{a} << 32) | b;
}

// Whether the centre of `body`'s collider lies within `trigger`'s shape.
bool CentreInside(const Body& trigger, const Body& body);

}  // namespace engine::physics
