/*
 * Ties Collider and RigidBody components to bodies in a physics world and carries poses and events
 * between the two. EnsureBody builds a collider's body on first need and records an entry holding
 * its id, the collider and the pose both sides last agreed on. Physics::Step copies transforms
 * changed by hand into the world, steps it, writes moved dynamic bodies back to their transforms
 * and then calls the collision and trigger handlers. Entries stay sorted by body id, and the
 * lookups depend on that.
 */
#include "engine/physics_components.h"

#include <algorithm>
#include <string_view>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace engine {

namespace {

Physics& PhysicsOf(const Behaviour& b) {
  return b.scene().runtime().physics();
}

}  // namespace

physics::Shape ColliderShape(const Collider& c, Vec3 scale) {
  // Spheres stay round under uneven scale by taking the largest axis: radius 0.5 at scale (2, 1,
  // 3) gives 1.5. Absolute values keep sizes positive under a mirroring scale.
  float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  physics::Shape shape;
  if (c.shape == "sphere") {
    shape = physics::Shape::Sphere(c.radius * s);
  } else if (c.shape == "capsule") {
    shape = physics::Shape::Capsule(c.radius * std::max(std::fabs(scale.x), std::fabs(scale.z)),
                                    c.height * std::fabs(scale.y));
  } else if (c.shape == "cylinder") {
    // Both radii grow by the same factor, so the ellipse keeps its proportions: 0.5 and 0.25 at
    // scale (2, 1, 1) become 1.0 and 0.5.
    float across = std::max(std::fabs(scale.x), std::fabs(scale.z));
    shape = physics::Shape::EllipticCylinder(c.radius * across, c.radiusAlongZ() * across,
                                             c.height * std::fabs(scale.y));
  } else if (c.shape == "plane") {
    shape = physics::Shape::Plane();
  } else {
    // Size is the full extent and the box wants halves: a size of 2 at scale 3 gives a half extent
    // of 3.
    Vec3 half = c.size * 0.5f;
    shape = physics::Shape::Box(
        {half.x * std::fabs(scale.x), half.y * std::fabs(scale.y), half.z * std::fabs(scale.z)});
  }
  // The sign of the scale is kept here, so a mirrored object has its collider on the mirrored
  // side: 0.5 at scale -2 lands at -1.
  shape.center = {c.center.x * scale.x, c.center.y * scale.y, c.center.z * scale.z};
  return shape;
}

const std::string& Collision::tag() const {
  // The result is a reference, so the fallback has to outlive the call.
  static const std::string none;
  return gameObject ? gameObject->tag() : none;
}

// ---- Collider ----

void Collider::Fields(FieldSet<Collider>& f) {
  f("shape", &Collider::shape)("radius", &Collider::radius)("radiusZ", &Collider::radiusZ);
  f("size", &Collider::size);
  f("height", &Collider::height)("center", &Collider::center)("isTrigger", &Collider::isTrigger);
  f("bounciness", &Collider::bounciness)("friction", &Collider::friction);
  f("rollingFriction", &Collider::rollingFriction);
  f.Check("shape", [](const Collider& c) -> std::string {
    // Anything else would be built as a box without a word.
    static constexpr std::string_view kShapes[] = {"box", "sphere", "capsule", "cylinder", "plane"};
    for (std::string_view s : kShapes) {
      if (c.shape == s) return "";
    }
    return "unknown shape \"" + c.shape + "\": expected box, sphere, capsule, cylinder or plane";
  });
  f.Check("radiusZ", [](const Collider& c) -> std::string {
    if (c.radiusZ == 0) return "";
    if (c.shape != "cylinder") return "only a cylinder takes a second radius, not a " + c.shape;
    // Written as a negation so that NaN, which fails every ordering comparison, is refused along
    // with negative radii.
    if (!(c.radiusZ > 0)) return "expected a radius of more than 0 (or 0 for a round cylinder)";
    return "";
  });
}

RigidBody* Collider::attachedRigidBody() const {
  return gameObject().GetComponent<RigidBody>();
}

void Collider::EngineAttached() {
  // The body may exist already, since a RigidBody call can build it first; EnsureBody then leaves
  // it alone.
  PhysicsOf(*this).EnsureBody(*this);
}

void Collider::EngineDetached() {
  PhysicsOf(*this).Remove(*this);
}

// ---- RigidBody ----

void RigidBody::Fields(FieldSet<RigidBody>& f) {
  f("mass", &RigidBody::mass)("isKinematic", &RigidBody::isKinematic);
  f("useGravity", &RigidBody::useGravity_)("continuousCollision", &RigidBody::continuousCollision);
  f("drag", &RigidBody::drag)("angularDrag", &RigidBody::angularDrag);
}

void RigidBody::EngineAttached() {
  // The collider may have woken first, as a static body: give it its motion now.
  if (Collider* c = GetComponent<Collider>()) {
    Physics& p = PhysicsOf(*this);
    // World cannot change a body's kind, so the static body is destroyed and EnsureBody builds
    // another under a new id. Any id kept from before is dead after this.
    if (c->body_ && p.world().Kind(c->body_) == physics::BodyKind::Static) p.Remove(*c);
    p.EnsureBody(*c);
  }
}

// Builds the body if there is none yet, so even a getter can create one. Without a collider it
// returns 0, which is no body's id: World ignores it in setters and reads it as zero or identity.
physics::BodyId RigidBody::Body() const {
  Collider* c = GetComponent<Collider>();
  return c ? PhysicsOf(*this).EnsureBody(*c) : 0;
}

Vec3 RigidBody::velocity() const {
  return PhysicsOf(*this).world().Velocity(Body());
}
void RigidBody::SetVelocity(Vec3 v) {
  PhysicsOf(*this).world().SetVelocity(Body(), v);
}
Vec3 RigidBody::angularVelocity() const {
  return PhysicsOf(*this).world().AngularVelocity(Body());
}
void RigidBody::SetAngularVelocity(Vec3 w) {
  PhysicsOf(*this).world().SetAngularVelocity(Body(), w);
}
void RigidBody::AddImpulse(Vec3 impulse) {
  PhysicsOf(*this).world().ApplyImpulse(Body(), impulse);
}
bool RigidBody::useGravity() const {
  return useGravity_;
}
void RigidBody::SetUseGravity(bool on) {
  // Stored before Body() runs, so a body built by that call, or rebuilt later, gets the new
  // setting through Describe.
  useGravity_ = on;
  PhysicsOf(*this).world().SetGravityEnabled(Body(), on);
}
Vec3 RigidBody::position() const {
  return PhysicsOf(*this).world().Position(Body());
}
bool RigidBody::sleeping() const {
  return PhysicsOf(*this).world().Sleeping(Body());
}

void RigidBody::SetPosition(Vec3 p) {
  transform().SetPosition(p);
  // Fetched after the transform has moved, so a body built here starts at the new position.
  physics::BodyId id = Body();
  PhysicsOf(*this).world().SetPose(id, p, transform().rotation());
}

void RigidBody::SetRotation(Quat q) {
  transform().SetRotation(q);
  PhysicsOf(*this).world().SetPose(Body(), transform().position(), q);
}

void RigidBody::Teleport(Vec3 p, Quat q) {
  transform().SetPositionAndRotation(p, q);
  if (Collider* c = GetComponent<Collider>()) PhysicsOf(*this).Teleport(*c);
}

// ---- Physics ----

Physics::Physics() = default;
Physics::~Physics() = default;

physics::BodyDesc Collider::Describe() const {
  const Transform& t = transform();
  physics::BodyDesc d;
  d.shape = ColliderShape(*this, t.lossyScale());
  d.material = {bounciness, friction, rollingFriction};
  d.position = t.position();
  d.rotation = t.rotation();
  d.isTrigger = isTrigger;
  // A trigger is static even beside a RigidBody, and the RigidBody's mass, damping and other
  // settings are then left out.
  if (RigidBody* rb = gameObject().GetComponent<RigidBody>(); rb && !isTrigger) {
    d.kind = rb->isKinematic ? physics::BodyKind::Kinematic : physics::BodyKind::Dynamic;
    d.mass = rb->mass;
    d.useGravity = rb->useGravity_;
    d.continuousCollision = rb->continuousCollision;
    d.linearDamping = rb->drag;
    d.angularDamping = rb->angularDrag;
  } else {
    d.kind = physics::BodyKind::Static;
  }
  return d;
}

physics::BodyId Physics::EnsureBody(Collider& c) {
  // A body that is still valid is returned as it is; changed component fields do not rebuild it.
  if (c.body_ && world_.Valid(c.body_)) return c.body_;
  physics::BodyDesc d = c.Describe();
  // Drops an entry left from a body the world no longer has, so a collider never has two.
  std::erase_if(entries_, [&](const Entry& e) { return e.collider == &c; });
  c.body_ = world_.Create(d);
  // Makes changes to this transform count in watchedChanges, without which SyncIn could return
  // early and miss them.
  c.transform().Watch();
  // Appending keeps the entries ascending because World's ids only count up. The starting pose is
  // recorded as synced, so the next SyncIn does not send it again.
  entries_.push_back({c.body_, &c, d.position, d.rotation, c.transform().version()});
  return c.body_;
}

void Physics::Remove(Collider& c) {
  if (c.body_) world_.Destroy(c.body_);
  // Zero lets a later EnsureBody build a fresh body. With the entry gone too, events still waiting
  // for the old id find nothing and are dropped.
  c.body_ = 0;
  std::erase_if(entries_, [&](const Entry& e) { return e.collider == &c; });
}

void Physics::Teleport(Collider& c) {
  physics::BodyId id = EnsureBody(c);
  const Transform& t = c.transform();
  world_.Teleport(id, t.position(), t.rotation());
  // Already where the transform is: the next step must not sweep it again.
  if (Entry* e = Find(id)) {
    e->syncedPosition = t.position();
    e->syncedRotation = t.rotation();
    e->syncedVersion = t.version();
  }
}

// Binary search over ids. The pointer goes stale once an entry is added or removed, so look it up
// again after running handlers.
Physics::Entry* Physics::Find(physics::BodyId id) {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [](const Entry& e, physics::BodyId key) { return e.id < key; });
  return it != entries_.end() && it->id == id ? &*it : nullptr;
}

void Physics::SyncIn() {
  // Nothing with a body changed since the last look: nothing to carry over.
  if (Transform::watchedChanges() == syncedChanges_) return;
  syncedChanges_ = Transform::watchedChanges();
  for (Entry& e : entries_) {
    const Transform& t = e.collider->transform();
    if (t.version() == e.syncedVersion) continue;
    e.syncedVersion = t.version();
    Vec3 p = t.position();
    Quat r = t.rotation();
    // Set to where it already was: no move, and a resting body stays asleep.
    if (p == e.syncedPosition && r == e.syncedRotation) continue;
    world_.SetPose(e.id, p, r);
    e.syncedPosition = p;
    e.syncedRotation = r;
  }
}

void Physics::SyncOut() {
  // Only bodies the step may have moved; the rest are where their transforms say.
  for (physics::BodyId id : world_.MovedInLastStep()) {
    // Kinematic bodies are driven by their transforms through SyncIn, so their poses are not
    // written back.
    if (world_.Kind(id) != physics::BodyKind::Dynamic) continue;
    Entry* e = Find(id);
    if (!e) continue;
    Vec3 p = world_.Position(id);
    Quat r = world_.Rotation(id);
    if (p == e->syncedPosition && r == e->syncedRotation) continue;
    Transform& t = e->collider->transform();
    t.SetPositionAndRotation(p, r);
    // Read back what the transform holds, so the next SyncIn sees no hand-made move.
    e->syncedPosition = t.position();
    e->syncedRotation = t.rotation();
    e->syncedVersion = t.version();
  }
}

static void SendCollision(GameObject& self, const Collision& c) {
  // Handlers may add or remove components, so the loop walks a copy of the list; a component added
  // meanwhile misses this event. Activity is checked just before each call, so one handler can
  // silence a later one.
  std::vector<Behaviour*> comps(self.components().begin(), self.components().end());
  for (Behaviour* b : comps) {
    if (b->type().onCollisionEnter && b->isActiveAndEnabled()) b->type().onCollisionEnter(*b, c);
  }
}

static void SendTriggerExit(GameObject& self, Collider& other) {
  std::vector<Behaviour*> comps(self.components().begin(), self.components().end());
  for (Behaviour* b : comps) {
    if (b->type().onTriggerExit && b->isActiveAndEnabled()) b->type().onTriggerExit(*b, other);
  }
}

void Physics::Dispatch() {
  // Most of the cost of SendEvents on a quiet step would be copying empty lists, so it is entered
  // only when there is something to send.
  if (!world_.Contacts().empty() || !world_.TriggerExits().empty()) SendEvents();
}

void Physics::SendEvents() {
  // Copies: a handler may destroy bodies or create new ones.
  std::vector<physics::ContactBegin> contacts = world_.Contacts();
  std::vector<physics::TriggerExit> exits = world_.TriggerExits();
  for (const physics::ContactBegin& ct : contacts) {
    Entry* a = Find(ct.a);
    Entry* b = Find(ct.b);
    if (!a || !b) continue;
    // Taken out of the entries now, because handlers may change the list and leave a and b
    // dangling.
    Collider* ca = a->collider;
    Collider* cb = b->collider;
    if (!ca->gameObject().activeInHierarchy() || !cb->gameObject().activeInHierarchy()) continue;
    // The contact normal points from a to b, and b gets it negated, so each side sees it pointing
    // from itself to the other. A ball (a) landing on the ground (b) receives (0, -1, 0) and the
    // ground (0, 1, 0).
    SendCollision(ca->gameObject(), Collision{&cb->gameObject(), cb, ct.point, ct.normal});
    // The first handlers may have removed either collider. Ids are not reused, so a collider
    // rebuilt meanwhile does not match the old event.
    if (!Find(ct.b) || !Find(ct.a)) continue;
    SendCollision(cb->gameObject(), Collision{&ca->gameObject(), ca, ct.point, -ct.normal});
  }
  for (const physics::TriggerExit& ex : exits) {
    Entry* trig = Find(ex.trigger);
    Entry* body = Find(ex.body);
    if (!trig || !body) continue;
    Collider* ct = trig->collider;
    Collider* cb = body->collider;
    // The body's object hears first and is given the trigger; the trigger's object follows, if
    // both still exist.
    SendTriggerExit(cb->gameObject(), *ct);
    if (Find(ex.trigger) && Find(ex.body)) SendTriggerExit(ct->gameObject(), *cb);
  }
}

// The order matters: moves made by hand must reach the world before it steps, and transforms must
// hold the new poses before handlers read them. Transforms that handlers change are picked up by
// the next step's SyncIn.
void Physics::Step(float dt) {
  SyncIn();
  world_.Step(dt);
  ++stepCount_;
  SyncOut();
  Dispatch();
}

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Register<Collider>();
  registry.Register<RigidBody>();
}

}  // namespace engine
