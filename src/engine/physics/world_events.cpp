// Turns Bullet's state after a step into contact-begin and trigger-exit events.
#include <algorithm>
#include <iterator>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/world_impl.h"

namespace engine::physics {
namespace {

// A manifold point this close (or overlapping) means touching. Bullet keeps points a little
// beyond contact, so a bare "has points" would report approaches that never met.
constexpr float kTouchDistance = 0.002f;

const Body* Owner(const btCollisionObject* object) {
  return static_cast<const Body*>(object->getUserPointer());
}

}  // namespace

void World::Impl::DetectContacts() {
  std::vector<Touch>& now = touchScratch;
  std::vector<uint64_t>& keys = keyScratch;
  now.clear();
  keys.clear();
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const Body* b0 = Owner(m->getBody0());
    const Body* b1 = Owner(m->getBody1());
    if (!b0 || !b1 || b0->isTrigger || b1->isTrigger) continue;
    if (b0->kind != BodyKind::Dynamic && b1->kind != BodyKind::Dynamic) continue;
    int best = -1;
    float bestDistance = kTouchDistance;
    for (int j = 0; j < m->getNumContacts(); ++j) {
      float d = m->getContactPoint(j).getDistance();
      if (d <= bestDistance) best = j, bestDistance = d;
    }
    if (best < 0) continue;
    const btManifoldPoint& p = m->getContactPoint(best);
    bool firstIsA = b0->id < b1->id;
    ContactBegin c;
    c.a = firstIsA ? b0->id : b1->id;
    c.b = firstIsA ? b1->id : b0->id;
    c.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5));
    // Bullet's normal points from body 1 towards body 0.
    Vec3 towardsFirst = FromBt(p.m_normalWorldOnB);
    c.normal = firstIsA ? -towardsFirst : towardsFirst;
    now.push_back({PairKey(c.a, c.b), bestDistance, c});
  }
  // One entry per pair, the deepest, in pair order; the manifold list's order is Bullet's own.
  std::sort(now.begin(), now.end(), [](const Touch& x, const Touch& y) {
    return x.key != y.key ? x.key < y.key : x.distance < y.distance;
  });
  now.erase(std::unique(now.begin(), now.end(),
                        [](const Touch& x, const Touch& y) { return x.key == y.key; }),
            now.end());

  auto before = touching.begin();
  for (const Touch& t : now) {
    keys.push_back(t.key);
    before = std::lower_bound(before, touching.end(), t.key);
    if (before == touching.end() || *before != t.key) contacts.push_back(t.contact);
  }
  touching.swap(keys);
}

bool CentreInside(const Body& trigger, const Body& body) {
  btVector3 centre = body.rigid->getWorldTransform() * ToBt(body.shape.center);
  Vec3 local = FromBt(trigger.rigid->getWorldTransform().invXform(centre));
  return ContainsPoint(trigger.shape, local);
}

std::vector<BodyId> World::Impl::UpdateInside(Body& trigger) {
  std::vector<BodyId>& now = insideScratch;
  now.clear();
  for (BodyId id : live) {
    const Body& b = *Find(id);
    if (b.isTrigger || b.kind == BodyKind::Static) continue;
    if (CentreInside(trigger, b)) now.push_back(id);
  }
  std::vector<BodyId> left;
  std::set_difference(trigger.inside.begin(), trigger.inside.end(), now.begin(), now.end(),
                      std::back_inserter(left));
  trigger.inside.swap(now);
  return left;
}

void World::Impl::MarkAwake() {
  const auto& bodies = world.nonStaticBodies();
  for (int i = 0, n = bodies.size(); i < n; ++i) {
    const btRigidBody* r = bodies[i];
    auto* b = static_cast<Body*>(r->getUserPointer());
    if (r->isKinematicObject() || !b) continue;
    if (r->isActive()) MarkMoved(*b);
    // Asleep through the step and not moved by hand: Bullet predicted its pose from where it is.
    b->predicted = !b->moved;
  }
}

void World::Impl::UpdateInsideForMoved(Body& trigger) {
  for (BodyId id : moved) {
    const Body* b = Find(id);
    if (!b || b->isTrigger || b->kind == BodyKind::Static) continue;
    bool in = CentreInside(trigger, *b);
    auto at = std::lower_bound(trigger.inside.begin(), trigger.inside.end(), id);
    bool was = at != trigger.inside.end() && *at == id;
    if (was && !in) {
      trigger.inside.erase(at);
      exits.push_back({trigger.id, id});
    } else if (!was && in) {
      trigger.inside.insert(at, id);
    }
  }
}

void World::Impl::DetectTriggerExits() {
  // Ascending, so each trigger's exits come out in body order.
  std::sort(moved.begin(), moved.end());
  for (BodyId t : triggers) {
    Body& trigger = *Find(t);
    if (trigger.moved) {
      for (BodyId body : UpdateInside(trigger)) exits.push_back({t, body});
    } else {
      UpdateInsideForMoved(trigger);
    }
  }
  for (BodyId id : moved)
    if (Body* b = Find(id)) b->moved = false;
  movedInStep.swap(moved);
  moved.clear();
}

}  // namespace engine::physics
