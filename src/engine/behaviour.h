// Components. A game class derives from the non-virtual engine::Behaviour and
// declares whichever hooks it needs:
//
//   void Awake();  void Start();  void Update();  void FixedUpdate();
//   void OnEnable();  void OnGUI();  void OnDestroy();
//   void OnCollisionEnter(const engine::Collision&);
//   void OnTriggerExit(engine::Collider&);
//   void OnBeginDrag(const engine::PointerEvent&);  void OnDrag(const engine::PointerEvent&);
//
// ComponentTypeOf<T>() finds them at compile time and the scene calls only those.
#pragma once

#include <cassert>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/coroutine.h"
#include "engine/math.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider;
struct Collision;
struct PointerEvent;
class Behaviour;

// The per-class table of what the engine may call. Null entries are hooks the class lacks.
struct ComponentType {
  const char* name;
  Behaviour* (*create)();
  Behaviour* (*clone)(const Behaviour&);
  void (*destroy)(Behaviour*);
  void (*awake)(Behaviour&);
  void (*start)(Behaviour&);
  void (*update)(Behaviour&);
  void (*fixedUpdate)(Behaviour&);
  void (*onEnable)(Behaviour&);
  void (*onGUI)(Behaviour&);
  void (*onCollisionEnter)(Behaviour&, const Collision&);
  void (*onTriggerExit)(Behaviour&, Collider&);
  void (*onBeginDrag)(Behaviour&, const PointerEvent&);
  void (*onDrag)(Behaviour&, const PointerEvent&);
  // Once, for a woken component, as its object is destroyed or its scene unloaded.
  void (*onDestroy)(Behaviour&);
  // Engine-side bookkeeping for built-in components (physics bodies, ...).
  void (*attached)(Behaviour&);
  void (*detached)(Behaviour&);
};

class Behaviour {
 public:
  Behaviour() = default;
  // Copies carry configuration only; the copy is attached to its own object.
  Behaviour(const Behaviour& o) : enabled(o.enabled) {}
  Behaviour& operator=(const Behaviour&) = delete;

  GameObject& gameObject() const {
    assert(object_ && "a component is used before it is attached to an object");
    return *object_;
  }
  Transform& transform() const;
  Scene& scene() const;
  const ComponentType& type() const { return *type_; }
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  CoroutineHandle StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineHandle h);
  void StopAllCoroutines();
  // Scheduled calls, on scaled time. They belong to this component like its sequences.
  CoroutineHandle Invoke(std::function<void()> call, float delay);
  CoroutineHandle InvokeRepeating(std::function<void()> call, float delay, float period);

  bool enabled = true;

 private:
  friend class GameObject;
  friend class Scene;
  const ComponentType* type_ = nullptr;
  GameObject* object_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

namespace detail {
template <class T>
concept HasAwake = requires(T& t) {
  t.Awake();
};
template <class T>
concept HasStart = requires(T& t) {
  t.Start();
};
template <class T>
concept HasUpdate = requires(T& t) {
  t.Update();
};
template <class T>
concept HasFixedUpdate = requires(T& t) {
  t.FixedUpdate();
};
template <class T>
concept HasOnEnable = requires(T& t) {
  t.OnEnable();
};
template <class T>
concept HasOnGUI = requires(T& t) {
  t.OnGUI();
};
template <class T>
concept HasOnCollisionEnter = requires(T& t, const Collision& c) {
  t.OnCollisionEnter(c);
};
template <class T>
concept HasOnTriggerExit = requires(T& t, Collider& c) {
  t.OnTriggerExit(c);
};
template <class T>
concept HasOnBeginDrag = requires(T& t, const PointerEvent& e) {
  t.OnBeginDrag(e);
};
template <class T>
concept HasOnDrag = requires(T& t, const PointerEvent& e) {
  t.OnDrag(e);
};
template <class T>
concept HasOnDestroy = requires(T& t) {
  t.OnDestroy();
};
template <class T>
concept HasAttached = requires(T& t) {
  t.EngineAttached();
};
template <class T>
concept HasDetached = requires(T& t) {
  t.EngineDetached();
};

template <class T>
constexpr const char* ComponentName() {
  if constexpr (requires { T::kComponentName; }) {
    return T::kComponentName;
  } else {
    return "component";
  }
}
}  // namespace detail

template <class T>
const ComponentType& ComponentTypeOf() {
  static_assert(std::is_base_of_v<Behaviour, T>, "components derive from engine::Behaviour");
  static const ComponentType type = [] {
    ComponentType t{};
    t.name = detail::ComponentName<T>();
    t.create = []() -> Behaviour* { return new T(); };
    if constexpr (std::is_copy_constructible_v<T>) {
      t.clone = [](const Behaviour& b) -> Behaviour* { return new T(static_cast<const T&>(b)); };
    }
    t.destroy = [](Behaviour* b) { delete static_cast<T*>(b); };
    if constexpr (detail::HasAwake<T>) t.awake = [](Behaviour& b) { static_cast<T&>(b).Awake(); };
    if constexpr (detail::HasStart<T>) t.start = [](Behaviour& b) { static_cast<T&>(b).Start(); };
    if constexpr (detail::HasUpdate<T>)
      t.update = [](Behaviour& b) { static_cast<T&>(b).Update(); };
    if constexpr (detail::HasFixedUpdate<T>)
      t.fixedUpdate = [](Behaviour& b) { static_cast<T&>(b).FixedUpdate(); };
    if constexpr (detail::HasOnEnable<T>)
      t.onEnable = [](Behaviour& b) { static_cast<T&>(b).OnEnable(); };
    if constexpr (detail::HasOnGUI<T>) t.onGUI = [](Behaviour& b) { static_cast<T&>(b).OnGUI(); };
    if constexpr (detail::HasOnCollisionEnter<T>) {
      t.onCollisionEnter = [](Behaviour& b, const Collision& c) {
        static_cast<T&>(b).OnCollisionEnter(c);
      };
    }
    if constexpr (detail::HasOnTriggerExit<T>)
      t.onTriggerExit = [](Behaviour& b, Collider& c) { static_cast<T&>(b).OnTriggerExit(c); };
    if constexpr (detail::HasOnBeginDrag<T>) {
      t.onBeginDrag = [](Behaviour& b, const PointerEvent& e) {
        static_cast<T&>(b).OnBeginDrag(e);
      };
    }
    if constexpr (detail::HasOnDrag<T>)
      t.onDrag = [](Behaviour& b, const PointerEvent& e) { static_cast<T&>(b).OnDrag(e); };
    if constexpr (detail::HasOnDestroy<T>)
      t.onDestroy = [](Behaviour& b) { static_cast<T&>(b).OnDestroy(); };
    if constexpr (detail::HasAttached<T>)
      t.attached = [](Behaviour& b) { static_cast<T&>(b).EngineAttached(); };
    if constexpr (detail::HasDetached<T>)
      t.detached = [](Behaviour& b) { static_cast<T&>(b).EngineDetached(); };
    return t;
  }();
  return type;
}

}  // namespace engine
