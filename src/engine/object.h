// Scene objects: a name, a tag, a shown/hidden flag, a transform and components.
#pragma once

#include <cassert>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  void SetPositionAndRotation(Vec3 p, Quat q);
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  Vec3 lossyScale() const;

  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  Vec3 right() const { return rotation() * Vec3::Right(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }

  void LookAt(Vec3 target, Vec3 worldUp = Vec3::Up());
  void Translate(Vec3 delta, Space space = Space::Self);
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::span<Transform* const> children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_[i]; }
  bool IsChildOf(const Transform& other) const;

  // Grows on every change of this transform; the physics layer uses it to
  // notice objects moved by hand.
  uint64_t version() const { return version_; }
  // A watched transform (one with a physics body) adds to watchedChanges() on every change, so
  // the physics layer sees at a glance that no body was moved by hand.
  void Watch() { watched_ = true; }
  static uint64_t watchedChanges() { return watchedChanges_; }

 private:
  friend class GameObject;
  friend class Scene;
  void Touch();
  // Stores the given local values; touches only when one of them changed.
  void Assign(const Vec3* position, const Quat* rotation, const Vec3* scale);

  // The pose in the world, worked out from the parents when first asked for
  // after a change; a change of any parent grows this version too (Touch).
  struct WorldPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };
  const WorldPose& world() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  uint64_t version_ = 0;
  bool watched_ = false;
  static inline thread_local uint64_t watchedChanges_ = 0;
  mutable WorldPose world_;
  mutable uint64_t worldVersion_ = ~uint64_t{0};
};

class GameObject {
 public:
  GameObject(Scene& scene, std::string name, uint64_t id);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  // Creation order within the scene.
  uint64_t id() const { return id_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool destroyed() const { return destroyed_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  template <class T>
  T& AddComponent();
  Behaviour& AddComponent(const ComponentType& type) { return Attach(type.create(), type); }
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  std::span<Behaviour* const> components() const { return components_; }
  Behaviour* GetComponentOfType(const ComponentType& type) const;

 private:
  friend class Scene;
  friend class Transform;
  Behaviour& Attach(Behaviour* component, const ComponentType& type);
  void RefreshActiveInHierarchy(bool parentActive);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  uint64_t id_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  Transform transform_;
  std::vector<Behaviour*> components_;
};

// Shows or hides an object the scene gave: a reference the component requires, so the
// loader has made sure of it.
inline void Show(GameObject* o, bool shown) {
  assert(o && "Show of an object the scene did not give: declare the field Required");
  o->SetActive(shown);
}

template <class T>
T& GameObject::AddComponent() {
  const ComponentType& type = ComponentTypeOf<T>();
  return static_cast<T&>(Attach(type.create(), type));
}

template <class T>
T* GameObject::GetComponent() const {
  const ComponentType& type = ComponentTypeOf<T>();
  for (Behaviour* b : components_) {
    if (&b->type() == &type) return static_cast<T*>(b);
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  const ComponentType& type = ComponentTypeOf<T>();
  for (Behaviour* b : components_) {
    if (&b->type() == &type) out.push_back(static_cast<T*>(b));
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* c = GetComponent<T>()) return c;
  for (Transform* child : transform_.children()) {
    if (T* c = child->gameObject().GetComponentInChildren<T>(includeInactive)) return c;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* c : GetComponents<T>()) out.push_back(c);
  for (Transform* child : transform_.children()) {
    for (T* c : child->gameObject().GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  }
  return nullptr;
}

// Inline: the scene asks it of every hooked component in every frame step.
inline bool Behaviour::isActiveAndEnabled() const {
  return enabled && !destroyed_ && object_->activeInHierarchy();
}

template <class T>
T* Behaviour::GetComponent() const {
  return object_->GetComponent<T>();
}
template <class T>
T* Behaviour::GetComponentInChildren(bool includeInactive) const {
  return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Behaviour::GetComponentInParent() const {
  return object_->GetComponentInParent<T>();
}

}  // namespace engine
