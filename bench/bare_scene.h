// A running scene's colliders rebuilt on bare Bullet: before a frame it
// measures, the mirror takes every moving body's pose, motion, sleep and
// gravity from the scene, then advances one frame (two fixed steps) as the
// engine does — the physics a frame holds, without the engine's events or the
// game.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "bare_bullet_match.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/scene.h"

namespace bare {

// The engine's world holds a collider's body from the moment it is first shown until it is
// destroyed, hidden or not (a bat put away still collides); the mirror holds the same bodies.
inline std::vector<engine::physics::BodyId> BodiesOf(const engine::Scene& scene) {
  std::vector<engine::physics::BodyId> ids;
  for (const auto& o : scene.objects()) {
    auto* c = o->GetComponent<engine::Collider>();
    if (c && c->body()) ids.push_back(c->body());
  }
  return ids;
}

class SceneMirror {
 public:
  // `load` names the scene load it mirrors: the objects of another load are gone.
  SceneMirror(engine::Scene& scene, long load) : load_(load), bodies_(BodiesOf(scene)) {
    for (const auto& o : scene.objects()) {
      auto* c = o->GetComponent<engine::Collider>();
      if (!c || !c->body()) continue;
      btRigidBody* b = world_.Add(c->Describe());
      auto* rb = o->GetComponent<engine::RigidBody>();
      if (rb && !c->isTrigger) movers_.push_back({rb, b});
    }
  }

  // The same load, and the engine's world has gained or lost no body since the mirror was made.
  bool Mirrors(const engine::Scene& scene, long load) const {
    return load_ == load && BodiesOf(scene) == bodies_;
  }

  void Mirror() {
    for (auto [rb, b] : movers_) {
      const engine::Transform& t = rb->transform();
      if (b->isKinematicObject()) {
        BulletWorld::Move(*b, t.position(), t.rotation());
      } else {
        world_.Mirror(*b, t.position(), t.rotation(), rb->velocity(), rb->angularVelocity(),
                      rb->sleeping(), rb->useGravity());
      }
    }
  }

  void Frame() {
    world_.Step(engine::physics::kFixedStep);
    world_.Step(engine::physics::kFixedStep);
  }
  int bodies() const { return world_.BodyCount(); }

  // After the scene's own frame: the largest distance between a moving body here and in the
  // scene. Near zero when nothing but physics moved it; the game's own moves (a hit, a throw,
  // a reset) show as a jump.
  float Drift() const {
    float most = 0;
    for (auto [rb, b] : movers_) {
      const engine::Vec3 p = rb->transform().position();
      const btVector3& q = b->getWorldTransform().getOrigin();
      most = std::max(most, (engine::Vec3{q.x(), q.y(), q.z()} - p).Length());
    }
    return most;
  }

 private:
  long load_;
  std::vector<engine::physics::BodyId> bodies_;
  BulletWorld world_;
  std::vector<std::pair<engine::RigidBody*, btRigidBody*>> movers_;
};

}  // namespace bare
