/*
 * Keeps the transform tree, the active state of game objects and the link from components to their
 * scene. World poses are computed lazily: the setters convert to local values and go through
 * Assign, Touch raises the version of the whole subtree, and world() rebuilds a pose whose version
 * is behind. SetActive and SetParent pass the active state down through RefreshActiveInHierarchy,
 * which tells the scene of objects that became active. A behaviour reaches its transform, scene
 * and scheduler through its object, so Attach must come before any of those calls.
 */
#include "engine/object.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <utility>

#include "engine/runtime.h"
#include "engine/scene.h"

namespace engine {

// ---- Transform ----

static Vec3 Scale(Vec3 a, Vec3 b) {
  return {a.x * b.x, a.y * b.y, a.z * b.z};
}
static Vec3 Unscale(Vec3 a, Vec3 s) {
  // A zero scale cannot be undone, so that axis gives 0: (4, 5, 6) by scale (2, 0, 1) is (2, 0,
  // 6).
  return {s.x != 0 ? a.x / s.x : 0, s.y != 0 ? a.y / s.y : 0, s.z != 0 ? a.z / s.z : 0};
}
static Quat Inverse(Quat q) {
  // The conjugate is the inverse only for unit quaternions, which is why rotations are normalized
  // before they are stored.
  return {-q.x, -q.y, -q.z, q.w};
}

// Bit for bit, so that a signed zero or a NaN written over itself counts as a change.
static bool Same(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
static bool Same(Vec3 a, Vec3 b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}
static bool Same(Quat a, Quat b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

// The setters store the new local value and touch the transform only when it differs from the
// one held: game code sets the same pose frame after frame (a batsman held at his guard), and a
// touch makes every child's world pose and every body below it be worked out again.
void Transform::Assign(const Vec3* position, const Quat* rotation, const Vec3* scale) {
  // A null pointer leaves that part as it is; position and rotation set together cost one Touch.
  const bool changed = (position && !Same(*position, localPosition_)) ||
                       (rotation && !Same(*rotation, localRotation_)) ||
                       (scale && !Same(*scale, localScale_));
  if (!changed) return;
  if (position) localPosition_ = *position;
  if (rotation) localRotation_ = *rotation;
  if (scale) localScale_ = *scale;
  Touch();
}

const Transform::WorldPose& Transform::world() const {
  // Only its own version is checked, so a change that does not Touch the subtree leaves stale
  // poses below.
  if (worldVersion_ == version_) return world_;
  if (parent_) {
    const WorldPose& p = parent_->world();
    // A parent at x 10 with scale 2 and no rotation puts a child at local x 1 at world x 12.
    world_.position = p.position + p.rotation * Scale(p.scale, localPosition_);
    world_.rotation = (p.rotation * localRotation_).Normalized();
    world_.scale = Scale(p.scale, localScale_);
  } else {
    world_ = {localPosition_, localRotation_, localScale_};
  }
  worldVersion_ = version_;
  return world_;
}

Vec3 Transform::position() const {
  return world().position;
}

void Transform::SetPosition(Vec3 p) {
  Vec3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
  Assign(&local, nullptr, nullptr);
}

Quat Transform::rotation() const {
  return world().rotation;
}

void Transform::SetRotation(Quat q) {
  Quat local = parent_ ? (Inverse(parent_->rotation()) * q).Normalized() : q.Normalized();
  Assign(nullptr, &local, nullptr);
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  Vec3 localP = parent_ ? parent_->InverseTransformPoint(p) : p;
  Quat localR = parent_ ? (Inverse(parent_->rotation()) * q).Normalized() : q.Normalized();
  Assign(&localP, &localR, nullptr);
}

void Transform::SetLocalPosition(Vec3 p) {
  Assign(&p, nullptr, nullptr);
}

void Transform::SetLocalRotation(Quat q) {
  Quat local = q.Normalized();
  Assign(nullptr, &local, nullptr);
}

void Transform::SetLocalScale(Vec3 s) {
  Assign(nullptr, nullptr, &s);
}

Vec3 Transform::lossyScale() const {
  return world().scale;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  const WorldPose& w = world();
  return w.position + w.rotation * Scale(w.scale, local);
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const {
  const WorldPose& w = world();
  return Unscale(Inverse(w.rotation) * (point - w.position), w.scale);
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
  Vec3 d = target - position();
  // A target at the transform's own position gives no direction, so the rotation stays.
  if (d.SqrLength() < 1e-12f) return;
  SetRotation(Quat::LookRotation(d, worldUp));
}

void Transform::Translate(Vec3 delta, Space space) {
  // Self turns the delta by the rotation but does not scale it.
  SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    // A transform counts as its own child here.
    if (t == &other) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A cycle would make world() and Touch recurse without end.
  assert(parent != this && (!parent || !parent->IsChildOf(*this)));
  // Read before the links change, because the world pose depends on parent_.
  Vec3 p = position();
  Quat r = rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    // Written without Assign, as Touch follows in any case. The local scale is kept, so the world
    // scale may change under the new parent.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    localRotation_ = parent_ ? (Inverse(parent_->rotation()) * r).Normalized() : r;
  }
  owner_->RefreshActiveInHierarchy(parent_ ? parent_->gameObject().activeInHierarchy() : true);
  Touch();
}

void Transform::Touch() {
  ++version_;
  if (watched_) ++watchedChanges_;
  for (Transform* c : children_) c->Touch();
}

// ---- Behaviour ----

Transform& Behaviour::transform() const {
  return object_->transform();
}
Scene& Behaviour::scene() const {
  return object_->scene();
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
  return scene().runtime().scheduler().Start(this, std::move(routine));
}

void Behaviour::StopCoroutine(CoroutineHandle h) {
  scene().runtime().scheduler().Stop(h);
}

void Behaviour::StopAllCoroutines() {
  scene().runtime().scheduler().StopAll(this);
}

// Parameters are taken by value so that they live in the coroutine's frame; a reference would
// dangle after Invoke returns.
static Coroutine InvokeRoutine(std::function<void()> call, float delay) {
  co_await WaitForSeconds{delay};
  call();
}

static Coroutine InvokeRepeatingRoutine(std::function<void()> call, float delay, float period) {
  co_await WaitForSeconds{delay};
  // Runs until stopped: delay 1 and period 2 call at about 1, 3 and 5 seconds.
  for (;;) {
    call();
    co_await WaitForSeconds{period};
  }
}

CoroutineHandle Behaviour::Invoke(std::function<void()> call, float delay) {
  return StartCoroutine(InvokeRoutine(std::move(call), delay));
}

CoroutineHandle Behaviour::InvokeRepeating(std::function<void()> call, float delay, float period) {
  return StartCoroutine(InvokeRepeatingRoutine(std::move(call), delay, period));
}

// ---- GameObject ----

GameObject::GameObject(Scene& scene, std::string name, uint64_t id)
    : scene_(&scene), name_(std::move(name)), id_(id), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Transform* p = transform_.parent();
  RefreshActiveInHierarchy(p ? p->gameObject().activeInHierarchy() : true);
}

void GameObject::SetName(std::string n) {
  if (n == name_) return;
  std::string old = std::exchange(name_, std::move(n));
  scene_->OnRenamed(*this, old);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // Children depend on this object only through this flag, so if it is unchanged the subtree needs
  // no visit.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (now && !destroyed_) scene_->OnBecameActive(*this);
  // Copy: an OnEnable may reparent objects.
  std::vector<Transform*> kids(transform_.children().begin(), transform_.children().end());
  // Reads the member again instead of now, since a callback may have switched this object
  // meanwhile.
  for (Transform* c : kids) c->gameObject().RefreshActiveInHierarchy(activeInHierarchy_);
}

Behaviour& GameObject::Attach(Behaviour* component, const ComponentType& type) {
  // Type and object are set before OnAttached, so the scene gets a component that can already
  // reach both.
  component->type_ = &type;
  component->object_ = this;
  components_.push_back(component);
  scene_->OnAttached(*component);
  return *component;
}

Behaviour* GameObject::GetComponentOfType(const ComponentType& type) const {
  for (Behaviour* b : components_) {
    // Types are compared by address, so only the exact type matches, and the first one attached
    // wins.
    if (&b->type() == &type) return b;
  }
  return nullptr;
}

}  // namespace engine
