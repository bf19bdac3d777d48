// The component classes a scene file may name, with their configurable fields
// and the operations its buttons and sliders may call. A class declares both
// once, next to its members:
//
//   static constexpr const char* kComponentName = "BallControllerScript";
//   static void Fields(engine::FieldSet<BallControllerScript>& f) {
//     f("FielderRunSpeed", &BallControllerScript::FielderRunSpeed);
//     f.Section("Marker");            // later fields sit in this labelled group
//     f.Required("marker", &BallControllerScript::marker);  // a scene must name it
//     f.Needs<engine::Rigidbody>();   // and the object must carry one
//     f.Check("KeeperAnimator", [](const BallControllerScript& b) {  // once the scene is built
//       return engine::AnimatorLacks(b.KeeperAnimator, {"catch"}, {"Left", "Right"});
//     });
//   }
//   static void Methods(engine::MethodSet<BallControllerScript>& m) {
//     m("ResetBall", &BallControllerScript::ResetBall);
//   }
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/behaviour.h"
#include "engine/config_value.h"
#include "engine/field_parse.h"

namespace engine {

struct FieldInfo {
  std::string name;
  std::string section;  // empty: before the first labelled group
  std::string expected;
  // Returns an empty string on success, else what was wrong.
  std::function<std::string(Behaviour&, const ConfigValue&, LoadContext&)> apply;
  // Set for a required field: whether the component has it (a reference to something, a
  // list that is not empty) once the file's fields are applied.
  std::function<bool(const Behaviour&)> isSet;
};

struct MethodInfo {
  std::string name;
  CallArg::Kind parameter = CallArg::Kind::None;
  std::function<void(Behaviour&, const CallArg&)> call;
};

struct ComponentInfo {
  std::string name;
  const ComponentType* type = nullptr;
  std::vector<std::string> sections;
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // Components the object must carry beside this one.
  std::vector<const ComponentType*> needs;
  // Checks of what a field leads to elsewhere in the scene (the names an animator on another
  // object declares), run once every component of the file is configured: each returns an
  // empty string, or what is wrong with the field it is named for.
  struct Check {
    std::string field;
    std::function<std::string(const Behaviour&)> run;
  };
  std::vector<Check> checks;

  const FieldInfo* FindField(std::string_view n) const;
  const MethodInfo* FindMethod(std::string_view n) const;
  bool HasSection(std::string_view label) const;
};

template <class T>
class FieldSet {
 public:
  explicit FieldSet(ComponentInfo& info) : info_(info) {}

  FieldSet& Section(const char* label) {
    section_ = label;
    info_.sections.emplace_back(label);
    return *this;
  }

  template <class M>
  FieldSet& operator()(const char* name, M T::*member) {
    FieldInfo f;
    f.name = name;
    f.section = section_;
    f.expected = FieldTraits<M>::Expected();
    f.apply = [member](Behaviour& b, const ConfigValue& v, LoadContext& ctx) {
      return FieldTraits<M>::Parse(v, static_cast<T&>(b).*member, ctx);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A field the component cannot work without: a scene that leaves it out, or names no
  // object, is refused at load with the file, the object and the field.
  template <class M>
  FieldSet& Required(const char* name, M T::*member) {
    (*this)(name, member);
    info_.fields.back().isSet = [member](const Behaviour& b) {
      const M& value = static_cast<const T&>(b).*member;
      if constexpr (std::is_pointer_v<M>) {
        return value != nullptr;
      } else {
        return !value.empty();
      }
    };
    return *this;
  }

  // A component the object must carry beside this one, checked at load.
  template <class C>
  FieldSet& Needs() {
    info_.needs.push_back(&ComponentTypeOf<C>());
    return *this;
  }

  // A check of `field` once the whole scene is configured; see ComponentInfo::checks.
  FieldSet& Check(const char* field, std::function<std::string(const T&)> check) {
    info_.checks.push_back(
        {field, [check](const Behaviour& b) { return check(static_cast<const T&>(b)); }});
    return *this;
  }

  // A field applied through a setter, for values that are checked or set several members.
  template <class V>
  FieldSet& operator()(const char* name, void (T::*setter)(V)) {
    using Value = std::remove_cvref_t<V>;
    FieldInfo f;
    f.name = name;
    f.section = section_;
    f.expected = FieldTraits<Value>::Expected();
    f.apply = [setter](Behaviour& b, const ConfigValue& v, LoadContext& ctx) {
      Value value{};
      std::string e = FieldTraits<Value>::Parse(v, value, ctx);
      if (e.empty()) (static_cast<T&>(b).*setter)(value);
      return e;
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

 private:
  ComponentInfo& info_;
  std::string section_;
};

template <class T>
class MethodSet {
 public:
  explicit MethodSet(ComponentInfo& info) : info_(info) {}

  MethodSet& operator()(const char* name, void (T::*fn)()) {
    return Add(name, CallArg::Kind::None, [fn](T& t, const CallArg&) { (t.*fn)(); });
  }
  MethodSet& operator()(const char* name, void (T::*fn)(int)) {
    return Add(name, CallArg::Kind::Int,
               [fn](T& t, const CallArg& a) { (t.*fn)(static_cast<int>(a.i)); });
  }
  MethodSet& operator()(const char* name, void (T::*fn)(float)) {
    return Add(name, CallArg::Kind::Float,
               [fn](T& t, const CallArg& a) { (t.*fn)(static_cast<float>(a.f)); });
  }
  MethodSet& operator()(const char* name, void (T::*fn)(bool)) {
    return Add(name, CallArg::Kind::Bool, [fn](T& t, const CallArg& a) { (t.*fn)(a.b); });
  }

 private:
  template <class F>
  MethodSet& Add(const char* name, CallArg::Kind k, F f) {
    info_.methods.push_back(
        {name, k, [f](Behaviour& b, const CallArg& a) { f(static_cast<T&>(b), a); }});
    return *this;
  }
  ComponentInfo& info_;
};

class ComponentRegistry {
 public:
  template <class T>
  void Register() {
    auto info = std::make_unique<ComponentInfo>();
    info->name = T::kComponentName;
    info->type = &ComponentTypeOf<T>();
    if constexpr (requires(FieldSet<T> & f) { T::Fields(f); }) {
      FieldSet<T> fs(*info);
      T::Fields(fs);
    }
    if constexpr (requires(MethodSet<T> & m) { T::Methods(m); }) {
      MethodSet<T> ms(*info);
      T::Methods(ms);
    }
    Add(std::move(info));
  }

  const ComponentInfo* Find(std::string_view name) const;
  const ComponentInfo* Find(const ComponentType& type) const;
  // Every class a scene file may name, in name order.
  std::vector<std::string> Names() const;

 private:
  void Add(std::unique_ptr<ComponentInfo> info);
  std::map<std::string, std::unique_ptr<ComponentInfo>, std::less<>> byName_;
};

}  // namespace engine
