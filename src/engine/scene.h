// One loaded scene: its objects in creation order and the lifecycle of their
// components. The runtime drives it frame by frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object.h"

namespace engine {

class Runtime;

class Scene {
 public:
  Scene(Runtime& runtime, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  Runtime& runtime() const { return *runtime_; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Deep copy of `original` and its children with their components' configuration.
  GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation,
                          Transform* parent = nullptr);
  // Takes effect at the end of the frame, with the object's children.
  void Destroy(GameObject& object);

  // Names are not unique; the first in creation order wins. Hidden objects count.
  GameObject* Find(std::string_view name) const;
  // The object with this id, destroyed or hidden alike; null when there is none.
  GameObject* FindById(uint64_t id) const;
  // Shown objects with the tag, in creation order.
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const;

  // In creation order.
  std::span<const std::unique_ptr<GameObject>> objects() const { return objects_; }
  size_t objectCount() const { return objects_.size(); }

  // While a scene is being built from its file, components are attached and
  // configured first and woken afterwards, all in creation order.
  void BeginBuild() { building_ = true; }
  void EndBuild();

  // Frame steps, called by the runtime.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunOnGUI();
  void EndOfFrame();

  // Lifecycle entry points used by GameObject.
  void OnAttached(Behaviour& b);
  void OnBecameActive(GameObject& o);
  void OnRenamed(GameObject& o, const std::string& oldName);

 private:
  void Wake(Behaviour& b);
  void DestroyNow(GameObject& o);
  // OnDestroy of the woken components among `list`.
  static void CallOnDestroy(const std::vector<Behaviour*>& list);
  void ForgetName(GameObject& o, const std::string& name);
  GameObject& CloneRecursive(const GameObject& src, Transform* parent);

  Runtime* runtime_;
  std::string name_;
  int buildIndex_;
  uint64_t nextId_ = 1;
  bool building_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  // Objects by name, each list in creation order: Find is asked every frame.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> byName_;
  std::vector<Behaviour*> components_;  // creation order
  // The components of each class, in creation order: a search by class walks only its own.
  std::unordered_map<const ComponentType*, std::vector<Behaviour*>> byType_;
  const std::vector<Behaviour*>& ComponentsOfType(const ComponentType& type) const;
  // The components whose class has the hook, in creation order: a frame walks
  // only these instead of every component of the scene.
  std::vector<Behaviour*> fixedUpdaters_, updaters_, guiDrawers_;
  std::vector<Behaviour*> pendingStart_;
  std::vector<GameObject*> pendingDestroy_;
};

template <class T>
T* Scene::FindObjectOfType() const {
  for (Behaviour* b : ComponentsOfType(ComponentTypeOf<T>())) {
    if (b->gameObject().activeInHierarchy() && !b->gameObject().destroyed())
      return static_cast<T*>(b);
  }
  return nullptr;
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType() const {
  std::vector<T*> out;
  for (Behaviour* b : ComponentsOfType(ComponentTypeOf<T>())) {
    if (b->gameObject().activeInHierarchy() && !b->gameObject().destroyed())
      out.push_back(static_cast<T*>(b));
  }
  return out;
}

}  // namespace engine
