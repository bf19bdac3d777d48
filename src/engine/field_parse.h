// How scene-file values become component fields, one trait per field type.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/behaviour.h"
#include "engine/config_value.h"
#include "engine/listeners.h"
#include "engine/math.h"
#include "engine/render_types.h"

namespace engine {

// The argument a binding passes: fixed in the file, or the control's value.
struct CallArg {
  // Tells which field below holds the value. In Bind, None means that the file gave no argument.
  enum class Kind { None, Int, Float, Bool, String } kind = Kind::None;
  long long i = 0;
  // Also filled for an Int read from a file, so a whole number can be passed where a Float is
  // wanted.
  double f = 0;
  bool b = false;
  std::string s;
};

// Declarations are enough here because the header uses these types through pointers and references
// only; code that looks inside them belongs in the source file.
class GameObject;
class Scene;
class ComponentRegistry;
struct AssetNames;

// Resolves the names a scene file uses; built by the scene loader.
class LoadContext {
 public:
  // Keeps references, so the scene and the registry must outlive the context.
  LoadContext(Scene& scene, const ComponentRegistry& registry)
      : scene_(scene), registry_(registry) {}
  // Callers must test for null, which they report as an unknown name.
  GameObject* FindObject(std::string_view name) const;
  // Null when no material has the name. The pointer leads into materials_, so it is good only
  // until the next AddMaterial.
  const Material* FindMaterial(std::string_view name) const;
  // Add a material before parsing the fields that name it. Duplicate names are not refused here,
  // and a lookup finds the first.
  void AddMaterial(Material m) { materials_.push_back(std::move(m)); }
  // Turns "Object/Component.Method" or "Object/Component.Method(arg)" into a call.
  // `passesValue` is the kind of value the control hands over (None for buttons).
  std::string Bind(const std::string& binding, CallArg::Kind passesValue,
                   std::function<void(const CallArg&)>& out) const;
  Scene& scene() const { return scene_; }
  // What the platform can draw and play.
  const AssetNames& assetNames() const;

 private:
  Scene& scene_;
  const ComponentRegistry& registry_;
  std::vector<Material> materials_;
};

// An ordinary function, so that the component-pointer trait below can ask an object for a
// component while GameObject is only declared here.
std::string ComponentOnObject(const ComponentType& type, GameObject& object, Behaviour*& out);

// Left undefined on purpose of the type system: a field type without a specialisation does not
// compile. Each specialisation has Expected, a phrase for the accepted form, and Parse, which
// returns an empty string on success. The second parameter leaves room for conditions such as
// enable_if.
template <class M, class = void>
struct FieldTraits;

// False for a number a float cannot hold (not finite, or past FLT_MAX).
bool FitsFloat(double d, float& out);

template <>
struct FieldTraits<float> {
  static const char* Expected() { return "a number"; }
  static std::string Parse(const ConfigValue& v, float& out, LoadContext&) {
    double d;
    // A value of the wrong type and a number out of range get different messages, so both steps
    // are tested apart.
    if (!v.GetNumber(d)) return "expected a number";
    if (!FitsFloat(d, out)) return "expected a number in a float's range";
    return {};
  }
};

template <>
struct FieldTraits<int> {
  static const char* Expected() { return "a whole number"; }
  static std::string Parse(const ConfigValue& v, int& out, LoadContext&) {
    long long i;
    if (!v.GetInteger(i)) return "expected a whole number";
    // The narrowing relies on GetInteger having refused whole numbers that do not fit an int.
    out = static_cast<int>(i);
    return {};
  }
};

template <>
struct FieldTraits<bool> {
  static const char* Expected() { return "true or false"; }
  static std::string Parse(const ConfigValue& v, bool& out, LoadContext&) {
    if (!v.GetBool(out)) return "expected true or false";
    return {};
  }
};

template <>
struct FieldTraits<std::string> {
  static const char* Expected() { return "a string"; }
  static std::string Parse(const ConfigValue& v, std::string& out, LoadContext&) {
    if (!v.GetString(out)) return "expected a string";
    return {};
  }
};

template <>
struct FieldTraits<char16_t> {
  static const char* Expected() { return "a one-character string"; }
  static std::string Parse(const ConfigValue& v, char16_t& out, LoadContext&) {
    std::string s;
    // The size counts bytes, so the string must be one byte long: "A" passes, while a character
    // that takes two bytes in UTF-8 is refused.
    if (!v.GetString(s) || s.size() != 1) return "expected a one-character string";
    out = static_cast<char16_t>(static_cast<unsigned char>(s[0]));
    return {};
  }
};

// `got` tells the caller how many numbers were read, which matters where two lengths are allowed,
// as for Quat and Color.
std::string ParseFloats(const ConfigValue& v, float* out, int minCount, int maxCount, int& got);

template <>
struct FieldTraits<Vec2> {
  static const char* Expected() { return "an array of 2 numbers"; }
  static std::string Parse(const ConfigValue& v, Vec2& out, LoadContext&) {
    // Read into a local array first, so a bad element leaves the field as it was; Vec3 and Quat do
    // the same.
    float f[2];
    int n;
    if (auto e = ParseFloats(v, f, 2, 2, n); !e.empty()) return e;
    out = {f[0], f[1]};
    return {};
  }
};

template <>
struct FieldTraits<Vec3> {
  static const char* Expected() { return "an array of 3 numbers"; }
  static std::string Parse(const ConfigValue& v, Vec3& out, LoadContext&) {
    float f[3];
    int n;
    if (auto e = ParseFloats(v, f, 3, 3, n); !e.empty()) return e;
    out = {f[0], f[1], f[2]};
    return {};
  }
};

// Three numbers are Euler angles in degrees; four are x, y, z, w.
template <>
struct FieldTraits<Quat> {
  static const char* Expected() { return "3 Euler angles in degrees or a quaternion of 4"; }
  static std::string Parse(const ConfigValue& v, Quat& out, LoadContext&) {
    float f[4];
    int n;
    if (auto e = ParseFloats(v, f, 3, 4, n); !e.empty()) return e;
    // The count picks the form: [0, 90, 0] goes to Euler, [0, 0, 0, 2] is taken as a quaternion
    // and normalized, since a rotation needs unit length. f[3] is not set when n is 3 and must not
    // be read then.
    out = n == 3 ? Quat::Euler(f[0], f[1], f[2]) : Quat{f[0], f[1], f[2], f[3]}.Normalized();
    return {};
  }
};

template <>
struct FieldTraits<Color> {
  static const char* Expected() { return "3 or 4 numbers from 0 to 1, or \"#rrggbb\""; }
  static std::string Parse(const ConfigValue& v, Color& out, LoadContext&);
};

template <>
struct FieldTraits<GameObject*> {
  static const char* Expected() { return "the name of an object"; }
  static std::string Parse(const ConfigValue& v, GameObject*& out, LoadContext& ctx);
};

template <>
struct FieldTraits<Material> {
  static const char* Expected() { return "the name of a material"; }
  static std::string Parse(const ConfigValue& v, Material& out, LoadContext& ctx);
};

template <>
struct FieldTraits<Sprite> {
  static const char* Expected() { return "the name of a picture"; }
  static std::string Parse(const ConfigValue& v, Sprite& out, LoadContext& ctx);
};

// A sound clip's name, as a field holds it.
struct ClipName {
  // A type of its own makes FieldTraits check the name with CheckClip, where a plain std::string
  // field takes any string.
  std::string name;
};

template <>
struct FieldTraits<ClipName> {
  static const char* Expected() { return "the name of a sound clip"; }
  static std::string Parse(const ConfigValue& v, ClipName& out, LoadContext& ctx);
};

// A mesh's name, as a MeshRenderer holds it.
struct MeshName {
  // Wrapped for the same reason as ClipName, here to reach CheckMesh.
  std::string name;
};

template <>
struct FieldTraits<MeshName> {
  static const char* Expected() { return "the name of a mesh"; }
  static std::string Parse(const ConfigValue& v, MeshName& out, LoadContext& ctx);
};

// A reference to a component: the name of the object that carries it.
template <class T>
struct FieldTraits<T*, std::enable_if_t<std::is_base_of_v<Behaviour, T>>> {
  // Returns a std::string, unlike the fixed phrases above, because the text is put together from
  // the component's type name.
  static std::string Expected() {
    return std::string("the name of an object with a ") + ComponentTypeOf<T>().name;
  }
  static std::string Parse(const ConfigValue& v, T*& out, LoadContext& ctx) {
    GameObject* o = nullptr;
    // Resolves the object by the same rules as a plain object field, so the errors for unknown
    // names are the same.
    if (auto e = FieldTraits<GameObject*>::Parse(v, o, ctx); !e.empty()) return e;
    // An empty name gave a null object without an error, so the component reference becomes null
    // as well.
    if (!o) {
      out = nullptr;
      return {};
    }
    Behaviour* b = nullptr;
    if (auto e = ComponentOnObject(ComponentTypeOf<T>(), *o, b); !e.empty()) return e;
    // The downcast holds because the component was looked up by the type of T itself.
    out = static_cast<T*>(b);
    return {};
  }
};

template <class E>
struct FieldTraits<std::vector<E>> {
  // Wrapping in std::string lets the element's Expected return either a const char* or a
  // std::string.
  static std::string Expected() { return std::string("an array of ") + FieldTraits<E>::Expected(); }
  static std::string Parse(const ConfigValue& v, std::vector<E>& out, LoadContext& ctx) {
    if (!v.IsArray()) return "expected " + Expected();
    // Elements are parsed into a separate vector, so `out` is replaced as a whole or left
    // untouched. E cannot be bool, because std::vector<bool> hands out proxies that do not bind to
    // a bool&.
    std::vector<E> items(v.size());
    for (int i = 0; i < v.size(); ++i) {
      std::string e = FieldTraits<E>::Parse(v[i], items[i], ctx);
      // Prefixes build up in nested arrays, as in "item 2: item 0: expected a number".
      if (!e.empty()) return "item " + std::to_string(i) + ": " + e;
    }
    out = std::move(items);
    return {};
  }
};

// Shared by the two traits below, which differ in `passesValue`: None for Action, Float for
// Listeners<float>.
std::string ParseBindings(const ConfigValue& v, CallArg::Kind passesValue,
                          std::vector<std::function<void(const CallArg&)>>& out, LoadContext& ctx);
// Sets the kind and `f` only; the other fields keep what they held.
void SetCallValue(CallArg& arg, float value);

template <>
struct FieldTraits<Action> {
  static const char* Expected() { return "an array of \"Object/Component.Method\" calls"; }
  static std::string Parse(const ConfigValue& v, Action& out, LoadContext& ctx);
};

template <>
struct FieldTraits<Listeners<float>> {
  static const char* Expected() { return "an array of \"Object/Component.Method\" calls"; }
  static std::string Parse(const ConfigValue& v, Listeners<float>& out, LoadContext& ctx);
};

}  // namespace engine
