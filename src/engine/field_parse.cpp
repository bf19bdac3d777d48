/*
 * Reads scene-file values into typed component fields and turns call strings into functions that
 * can be run later. The parsers return an empty string on success and otherwise the message to
 * show. A call string goes through Bind, which splits it, reads its argument with ParseArg, looks
 * up object, component and method, and stores a closure; when run, the closure goes through
 * CallGuarded, which counts nesting per thread. Names are resolved while parsing, so objects,
 * materials and component classes must be findable before a value that names them is read.
 */
#include "engine/field_parse.h"

#include <toml++/toml.h>

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/asset_names.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_text_check.h"

namespace engine {

// The range is tested before the cast, because converting a double beyond a float's range is
// undefined. 1e39 is refused and leaves `out` alone; 1e-50 passes and becomes 0.
bool FitsFloat(double d, float& out) {
  if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
  out = static_cast<float>(d);
  return true;
}

// `out` needs room for maxCount floats. A bad element stops the loop with the earlier ones already
// written and `got` unset, so callers pass a local array and copy from it only on success.
std::string ParseFloats(const ConfigValue& v, float* out, int minCount, int maxCount, int& got) {
  auto expected = [&] {
    return minCount == maxCount ? "expected an array of " + std::to_string(minCount) + " numbers"
                                : "expected an array of " + std::to_string(minCount) + " to " +
                                      std::to_string(maxCount) + " numbers";
  };
  // Checking the size first keeps the loop below from writing past the caller's array.
  if (!v.IsArray() || v.size() < minCount || v.size() > maxCount) return expected();
  for (int i = 0; i < v.size(); ++i) {
    double d;
    if (!v[i].GetNumber(d) || !FitsFloat(d, out[i])) return expected();
  }
  got = v.size();
  return {};
}

std::string FieldTraits<Color>::Parse(const ConfigValue& v, Color& out, LoadContext&) {
  std::string hex;
  if (v.GetString(hex)) {
    // The length is fixed at 7, so substr(at, 2) below has two digits for each channel.
    if (hex.size() != 7 || hex[0] != '#') return "expected \"#rrggbb\"";
    for (size_t i = 1; i < 7; ++i) {
      // Every digit is checked here because strtol would stop at a bad one and return a partial
      // value without complaint. The cast matters because isxdigit is undefined for negative
      // chars.
      if (!std::isxdigit(static_cast<unsigned char>(hex[i]))) return "expected \"#rrggbb\"";
    }
    auto channel = [&](int at) {
      return static_cast<float>(std::strtol(hex.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    // "#ff8000" gives 255/255 = 1, 128/255 = about 0.502 and 0; the hex form has no alpha, so it
    // is 1.
    out = {channel(1), channel(3), channel(5), 1};
    return {};
  }
  // Starting from ones leaves alpha at 1 when the array has three numbers.
  float f[4] = {1, 1, 1, 1};
  int n;
  if (auto e = ParseFloats(v, f, 3, 4, n); !e.empty()) return Expected();
  out = {f[0], f[1], f[2], f[3]};
  return {};
}

std::string FieldTraits<GameObject*>::Parse(const ConfigValue& v, GameObject*& out,
                                            LoadContext& ctx) {
  std::string name;
  if (!v.GetString(name)) return "expected the name of an object";
  // An empty name is a valid way to say "no object": it succeeds with a null pointer, while an
  // unknown name is an error.
  if (name.empty()) {
    out = nullptr;
    return {};
  }
  out = ctx.FindObject(name);
  if (!out) return "no object named '" + name + "'";
  return {};
}

std::string FieldTraits<Material>::Parse(const ConfigValue& v, Material& out, LoadContext& ctx) {
  std::string name;
  if (!v.GetString(name)) return "expected the name of a material";
  const Material* m = ctx.FindMaterial(name);
  if (!m) return "no material named '" + name + "'";
  // The field gets its own copy, because `m` points into the context's vector and a later
  // AddMaterial may move the elements.
  out = *m;
  return {};
}

std::string FieldTraits<Sprite>::Parse(const ConfigValue& v, Sprite& out, LoadContext& ctx) {
  // The name is stored before it is checked, so on failure `out` may already hold an unknown
  // picture name; the returned message is what tells the caller. Clips and meshes below work the
  // same way.
  if (!v.GetString(out.name)) return "expected the name of a picture";
  return ctx.assetNames().CheckPicture(out.name);
}

std::string FieldTraits<ClipName>::Parse(const ConfigValue& v, ClipName& out, LoadContext& ctx) {
  if (!v.GetString(out.name)) return "expected the name of a sound clip";
  return ctx.assetNames().CheckClip(out.name);
}

std::string FieldTraits<MeshName>::Parse(const ConfigValue& v, MeshName& out, LoadContext& ctx) {
  if (!v.GetString(out.name)) return "expected the name of a mesh";
  return ctx.assetNames().CheckMesh(out.name);
}

const AssetNames& LoadContext::assetNames() const {
  // Defined here because the header only declares Scene and AssetNames and cannot call into them.
  return scene_.runtime().assetNames();
}

std::string ComponentOnObject(const ComponentType& type, GameObject& object, Behaviour*& out) {
  // `out` is null when the object lacks the component, so it is written on failure too.
  out = object.GetComponentOfType(type);
  if (!out) return "object '" + object.name() + "' has no " + type.name;
  return {};
}

GameObject* LoadContext::FindObject(std::string_view name) const {
  return scene_.Find(name);
}

const Material* LoadContext::FindMaterial(std::string_view name) const {
  // With duplicate names the first material added wins.
  for (const Material& m : materials_) {
    if (m.name == name) return &m;
  }
  return nullptr;
}

// The argument of "Object/Component.Method(arg)", read as a scene file's value is and with
// the same checks: true or false, a whole number that fits an int, a finite number that fits
// a float, or a quoted string.
static std::string ParseArg(const std::string& text, CallArg& arg) {
  // Bind passes an empty text for "Object/Component.Method()", so empty parentheses are an error
  // and not the same as leaving them out.
  if (text.empty()) return "empty argument";
  // Wrapping the text as the value of one key lets the TOML parser read it: "0.5" becomes "v =
  // 0.5".
  const std::string doc = "v = " + text;
  std::string unreadable =
      "cannot read argument '" + text + "' (expected true, false, a number or a quoted string)";
  if (!CheckSceneText(doc).empty()) return unreadable;
  toml::parse_result parsed = toml::parse(doc);
  // Exactly one key must result. As the document starts with "v = ", that key is v, which the
  // dereference below relies on.
  if (!parsed || parsed.table().size() != 1) return unreadable;
  const toml::node& node = *parsed.table().get("v");
  const ConfigValue v(&node);
  // The order matters from the integer test on: GetInteger comes first, and a whole number it
  // refuses, such as 3000000000, falls to is_integer, which reports the range instead of a general
  // error.
  if (node.is_boolean()) {
    arg.kind = CallArg::Kind::Bool;
    v.GetBool(arg.b);
  } else if (node.is_string()) {
    arg.kind = CallArg::Kind::String;
    v.GetString(arg.s);
  } else if (long long i; v.GetInteger(i)) {
    arg.kind = CallArg::Kind::Int;
    arg.i = i;
    // The value is kept as a float too, so that Convert can hand a whole number to a method that
    // wants a Float.
    arg.f = static_cast<double>(i);
  } else if (node.is_integer()) {
    return "argument '" + text + "' is out of range (a whole number from " +
           std::to_string(INT32_MIN) + " to " + std::to_string(INT32_MAX) + ")";
  } else if (float f; node.is_floating_point()) {
    double d;
    if (!v.GetNumber(d) || !FitsFloat(d, f))
      return "argument '" + text + "' is not a finite number in a float's range";
    arg.kind = CallArg::Kind::Float;
    // Stored after narrowing, so the double holds exactly the value a float can carry.
    arg.f = f;
  } else {
    // What is left, such as an array or an inline table, is no argument.
    return unreadable;
  }
  return {};
}

namespace {

// How deep calls from scene files may run inside one another: a button whose call presses
// itself, or two that press each other, would otherwise recurse until the stack runs out.
constexpr int kMaxCallDepth = 8;
// Zero while no scene call is running on this thread; each thread counts its own nesting.
thread_local int callDepth = 0;
thread_local bool stopSaid = false;  // one log line for all the calls of one loop

// Makes the call unless it is already kMaxCallDepth deep in others.
template <class F>
void CallGuarded(const std::string& binding, F&& call) {
  // The outermost call finds 0 here and the eighth finds 7; a ninth finds 8 and is dropped without
  // running.
  if (callDepth >= kMaxCallDepth) {
    if (!stopSaid && Runtime::HasCurrent()) {
      Runtime::Current().log().Error("call '" + binding + "' stopped: calls from the scene " +
                                     "file ran " + std::to_string(kMaxCallDepth) +
                                     " deep inside one another (a loop of presses?)");
    }
    stopSaid = true;
    return;
  }
  // The outermost call clears the flag, so a later loop gets a log line of its own.
  if (callDepth++ == 0) stopSaid = false;
  struct Leave {
    // A destructor lowers the count even if the call throws. Otherwise each throw would leave it
    // one higher until calls were refused for good.
    ~Leave() { --callDepth; }
  } leave;
  call();
}

}  // namespace

static const char* KindName(CallArg::Kind k) {
  switch (k) {
    case CallArg::Kind::None:
      return "no argument";
    case CallArg::Kind::Int:
      return "a whole number";
    case CallArg::Kind::Float:
      return "a number";
    case CallArg::Kind::Bool:
      return "true or false";
    case CallArg::Kind::String:
      return "a quoted string";
  }
  return "";
}

// Copies the whole argument and relabels its kind. Kinds must match, except that Int also serves
// for Float: 2 becomes 2.0 through the `f` that ParseArg filled, but 2.0 is refused for Int. On
// false `out` must not be used.
static bool Convert(const CallArg& given, CallArg::Kind wanted, CallArg& out) {
  out = given;
  out.kind = wanted;
  switch (wanted) {
    case CallArg::Kind::None:
      return given.kind == CallArg::Kind::None;
    case CallArg::Kind::Int:
      return given.kind == CallArg::Kind::Int;
    case CallArg::Kind::Float:
      return given.kind == CallArg::Kind::Float || given.kind == CallArg::Kind::Int;
    case CallArg::Kind::Bool:
      return given.kind == CallArg::Kind::Bool;
    case CallArg::Kind::String:
      return given.kind == CallArg::Kind::String;
  }
  return false;
}

// All lookups happen once, here, and the closure keeps plain pointers to what was found, so the
// object or component must outlive it. `out` is assigned on success only.
std::string LoadContext::Bind(const std::string& binding, CallArg::Kind passesValue,
                              std::function<void(const CallArg&)>& out) const {
  const std::string form = "\"Object/Component.Method\" or \"Object/Component.Method(arg)\"";
  for (char c : binding) {
    // The unsigned cast lets bytes from 0x80 up pass, so UTF-8 names work where char is signed.
    if (static_cast<unsigned char>(c) < 0x20) return "a call is one line of printable text";
  }
  size_t slash = binding.find('/');
  // The dot is sought after the slash, so an object name may contain dots: "Panel
  // v1.2/Slider.Set(0.5)" splits into "Panel v1.2", "Slider" and "Set(0.5)". It cannot contain a
  // slash, as the first one ends it.
  size_t dot = binding.find('.', slash == std::string::npos ? 0 : slash);
  if (slash == std::string::npos || dot == std::string::npos)
    return "call '" + binding + "' is not of the form " + form;
  std::string objectName = binding.substr(0, slash);
  std::string componentName = binding.substr(slash + 1, dot - slash - 1);
  std::string rest = binding.substr(dot + 1);
  std::string method = rest;
  CallArg fixed;
  if (size_t open = rest.find('('); open != std::string::npos) {
    // Only the last character may close the argument, so a quoted string can hold parentheses
    // itself. For "Set(0.5)" the bracket is at 3 and the length 8, which leaves 8 - 3 - 2 = 3
    // characters, "0.5".
    if (rest.back() != ')') return "call '" + binding + "' is not of the form " + form;
    method = rest.substr(0, open);
    if (auto e = ParseArg(rest.substr(open + 1, rest.size() - open - 2), fixed); !e.empty())
      return "call '" + binding + "': " + e;
  }
  GameObject* object = FindObject(objectName);
  if (!object) return "call '" + binding + "': no object named '" + objectName + "'";

  // GameObject is handled before the registry lookup, so a component class registered under that
  // name would not be reached from here.
  if (componentName == "GameObject") {
    if (method != "SetActive" || fixed.kind != CallArg::Kind::Bool)
      return "call '" + binding + "': GameObject offers only SetActive(true|false)";
    bool show = fixed.b;
    out = [binding, object, show](const CallArg&) {
      CallGuarded(binding, [&] { object->SetActive(show); });
    };
    return {};
  }
  const ComponentInfo* info = registry_.Find(componentName);
  if (!info) return "call '" + binding + "': no component class named '" + componentName + "'";
  Behaviour* target = object->GetComponentOfType(*info->type);
  if (!target) return "call '" + binding + "': object '" + objectName + "' has no " + componentName;
  const MethodInfo* m = info->FindMethod(method);
  if (!m) return "call '" + binding + "': " + componentName + " has no operation '" + method + "'";

  // The call is copied out of the registry entry, so the closure does not depend on `m` staying in
  // place.
  auto call = m->call;
  CallArg::Kind wanted = m->parameter;
  // A method that takes nothing skips this block and passes through Convert as None for None.
  if (fixed.kind == CallArg::Kind::None && wanted != CallArg::Kind::None) {
    // No argument in the file: the control's own value is passed on.
    if (passesValue != CallArg::Kind::Float || wanted != CallArg::Kind::Float)
      return "call '" + binding + "': " + method + " needs an argument";
    out = [binding, target, call](const CallArg& value) {
      CallGuarded(binding, [&] { call(*target, value); });
    };
    return {};
  }
  CallArg arg;
  // Converting now makes a wrong argument a load error instead of a surprise when the control is
  // used.
  if (!Convert(fixed, wanted, arg)) {
    return "call '" + binding + "': wrong argument for " + method + " (expected " +
           KindName(wanted) + ")";
  }
  // The argument fixed in the file wins; the value the control passes is ignored.
  out = [binding, target, call, arg](const CallArg&) {
    CallGuarded(binding, [&] { call(*target, arg); });
  };
  return {};
}

std::string ParseBindings(const ConfigValue& v, CallArg::Kind passesValue,
                          std::vector<std::function<void(const CallArg&)>>& out, LoadContext& ctx) {
  if (!v.IsArray()) return "expected an array of \"Object/Component.Method\" calls";
  for (int i = 0; i < v.size(); ++i) {
    std::string text;
    if (!v[i].GetString(text)) return "item " + std::to_string(i) + ": expected a string";
    std::function<void(const CallArg&)> fn;
    if (auto e = ctx.Bind(text, passesValue, fn); !e.empty()) return e;
    // Calls are appended one by one, so after an error `out` still holds those before the bad
    // item. The callers below therefore use a local vector and drop it on error.
    out.push_back(std::move(fn));
  }
  return {};
}

void SetCallValue(CallArg& arg, float value) {
  arg.kind = CallArg::Kind::Float;
  arg.f = value;
}

std::string FieldTraits<Action>::Parse(const ConfigValue& v, Action& out, LoadContext& ctx) {
  std::vector<std::function<void(const CallArg&)>> calls;
  if (auto e = ParseBindings(v, CallArg::Kind::None, calls, ctx); !e.empty()) return e;
  // Listeners are added only after the whole array has parsed, so one bad item adds none. Each
  // closure copies its call because `calls` is gone after the return.
  for (auto& c : calls) out.AddListener([c] { c(CallArg{}); });
  return {};
}

std::string FieldTraits<Listeners<float>>::Parse(const ConfigValue& v, Listeners<float>& out,
                                                 LoadContext& ctx) {
  std::vector<std::function<void(const CallArg&)>> calls;
  if (auto e = ParseBindings(v, CallArg::Kind::Float, calls, ctx); !e.empty()) return e;
  for (auto& c : calls) {
    out.AddListener([c](float value) {
      // A fresh argument is built for each event; calls with an argument fixed in the file ignore
      // it.
      CallArg a;
      SetCallValue(a, value);
      c(a);
    });
  }
  return {};
}

// ---- registry ----

const FieldInfo* ComponentInfo::FindField(std::string_view n) const {
  for (const FieldInfo& f : fields) {
    if (f.name == n) return &f;
  }
  return nullptr;
}

const MethodInfo* ComponentInfo::FindMethod(std::string_view n) const {
  for (const MethodInfo& m : methods) {
    if (m.name == n) return &m;
  }
  return nullptr;
}

bool ComponentInfo::HasSection(std::string_view label) const {
  for (const std::string& s : sections) {
    if (s == label) return true;
  }
  return false;
}

void ComponentRegistry::Add(std::unique_ptr<ComponentInfo> info) {
  // A second Add under the same name replaces the first entry, so pointers obtained for that name
  // earlier must not be used afterwards.
  std::string name = info->name;
  byName_[name] = std::move(info);
}

const ComponentInfo* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : byName_) names.push_back(entry.first);
  return names;
}

const ComponentInfo* ComponentRegistry::Find(const ComponentType& type) const {
  for (const auto& [name, info] : byName_) {
    // Matches by address, so each component class needs one single ComponentType object; an equal
    // copy elsewhere is not found.
    if (info->type == &type) return info.get();
  }
  return nullptr;
}

}  // namespace engine
