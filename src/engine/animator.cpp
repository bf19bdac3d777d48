/*
 * Stores named parameters and a current state per layer, and moves layer 0 between states by the
 * configured tables. Setters store a value and log it; the transitions they cause wait for Update,
 * which advances the clocks, follows timed states, fires a trigger and then plays flags turned on.
 * Every state change goes through Enter, which also creates layers. Later steps override earlier
 * ones, so a flag turned on in the same frame as a trigger decides the final state.
 */
#include "engine/animator.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {

// The maps compare with std::less<>, so a string_view is looked up without building a string.
template <class Map, class V>
static V Lookup(const Map& map, std::string_view name, V fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

// Members are listed by hand: a new configuration field must be added here, or copies get its
// default. Those not listed, such as layers and history, start at their defaults.
Animator::Animator(const Animator& o)
    : Behaviour(o),
      state(o.state),
      speed(o.speed),
      states(o.states),
      triggers(o.triggers),
      bools(o.bools),
      parameters(o.parameters) {}

// Shared by every animator, so that no two states of any two animators share a stamp.
static uint64_t gBoolsStamp = 0;

void Animator::SetBool(std::string_view name, bool value) {
  // Taken even when the value stays the same, so a new stamp does not prove that a flag changed.
  boolsStamp_ = ++gBoolsStamp;
  // Game code sets the same few flags every frame: look them up without making a key.
  auto it = bools_.find(name);
  bool was = it != bools_.end() && it->second;
  if (it == bools_.end()) {
    bools_.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
  // Only the step from off to on is queued, and an unknown flag counts as off. Setting true twice
  // in a row queues the name once.
  if (value && !was) boolsTurnedOn_.emplace_back(name);
  Record(AnimatorChange::Kind::Bool, name, value ? 1.0f : 0.0f);
}

bool Animator::GetBool(std::string_view name) const {
  return Lookup(bools_, name, false);
}

void Animator::SetInteger(std::string_view name, int value) {
  ints_[std::string(name)] = value;
  Record(AnimatorChange::Kind::Int, name, static_cast<float>(value));
}

int Animator::GetInteger(std::string_view name) const {
  return Lookup(ints_, name, 0);
}

void Animator::SetFloat(std::string_view name, float value) {
  floats_[std::string(name)] = value;
  Record(AnimatorChange::Kind::Float, name, value);
}

float Animator::GetFloat(std::string_view name) const {
  return Lookup(floats_, name, 0.0f);
}

void Animator::SetTrigger(std::string_view name) {
  // A set holds each name once, so setting a trigger twice before it is consumed fires it once.
  triggersSet_.emplace(name);
  Record(AnimatorChange::Kind::Trigger, name, 1);
}

void Animator::ResetTrigger(std::string_view name) {
  // Erased through the iterator because, before C++23, a set cannot erase by string_view. The
  // reset is logged even if the trigger was not set.
  if (auto it = triggersSet_.find(name); it != triggersSet_.end()) triggersSet_.erase(it);
  Record(AnimatorChange::Kind::ResetTrigger, name, 0);
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return triggersSet_.contains(name);
}

void Animator::Play(std::string_view name, int layer, float normalizedTime) {
  // Turns the fraction into seconds: 0.5 of a 1.2-second state starts at 0.6. A state not in the
  // table starts at 0.
  const AnimatorStateInfo* info = FindState(name);
  Enter(name, layer, info ? normalizedTime * info->length : 0, 0);
}

void Animator::CrossFadeInFixedTime(std::string_view name, float seconds, int layer) {
  Enter(name, layer, 0, seconds);
}

void Animator::CrossFade(std::string_view name, float normalizedDuration, int layer) {
  // The length is that of the state being left, so it must be read before Enter replaces it. A
  // duration of 0.25 from a 1.2-second state blends for 0.3 seconds.
  const Layer* l = FindLayer(layer);
  const AnimatorStateInfo* from = l ? FindState(l->state) : nullptr;
  Enter(name, layer, 0, from ? normalizedDuration * from->length : 0);
}

const Animator::Layer* Animator::FindLayer(int layer) const {
  return layer >= 0 && layer < static_cast<int>(layers_.size()) ? &layers_[layer] : nullptr;
}

// Returns a reference into the layer, which the next state change overwrites; copy the name to
// keep it.
const std::string& Animator::currentState(int layer) const {
  static const std::string kNone;
  const Layer* l = FindLayer(layer);
  return l ? l->state : kNone;
}

const std::string& Animator::previousState(int layer) const {
  static const std::string kNone;
  const Layer* l = FindLayer(layer);
  return l ? l->previous : kNone;
}

float Animator::stateTime(int layer) const {
  const Layer* l = FindLayer(layer);
  return l ? l->time : 0;
}

float Animator::blendDuration(int layer) const {
  const Layer* l = FindLayer(layer);
  return l ? l->blend : 0;
}

float Animator::normalizedTime(int layer) const {
  const Layer* l = FindLayer(layer);
  const AnimatorStateInfo* info = l ? FindState(l->state) : nullptr;
  // Not capped at 1: a 1.2-second state with no successor reads 1.5 after 1.8 seconds.
  return info && info->length > 0 ? l->time / info->length : 0;
}

const AnimatorStateInfo* Animator::FindState(std::string_view name) const {
  for (const AnimatorStateInfo& s : states) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const AnimatorStateInfo* Animator::StateInfo(Layer& l) {
  auto at = static_cast<size_t>(l.infoIndex);
  // Enter leaves infoIndex alone, so the name check is what catches an index left from the
  // previous state or from a changed table.
  if (l.infoIndex >= 0 && at < states.size() && states[at].name == l.state) return &states[at];
  const AnimatorStateInfo* info = FindState(l.state);
  l.infoIndex = info ? static_cast<int>(info - states.data()) : -1;
  return info;
}

void Animator::Enter(std::string_view name, int layer, float time, float blend) {
  if (layer < 0) return;
  // Names the game plays are checked at load; one that still slips past (a state asked
  // for by a call string) plays on with no length, and is said once.
  if (!states.empty() && !FindState(name) && Runtime::HasCurrent()) {
    log().Once("the Animator on '" + gameObject().name() + "' has no state '" + std::string(name) +
               "'");
  }
  // Layers appear on demand: playing on layer 2 first also creates layers 0 and 1, with empty
  // state names.
  if (layer >= static_cast<int>(layers_.size())) layers_.resize(layer + 1);
  Layer& l = layers_[layer];
  l.previous = std::move(l.state);
  // Entering the state already playing restarts its clock and makes it its own predecessor.
  l.state = name;
  l.time = time;
  l.blend = blend;
  Record(AnimatorChange::Kind::State, name, blend, layer);
}

void Animator::Record(AnimatorChange::Kind kind, std::string_view name, float value, int layer) {
  double now = Runtime::HasCurrent() ? engine::time().time : 0;
  history_.push_back({kind, std::string(name), value, layer, now});
  // Each call adds one entry, so dropping one is enough to hold the limit.
  if (history_.size() > kHistoryLimit) history_.pop_front();
}

void Animator::Awake() {
  if (!state.empty()) Play(state);
}

void Animator::Update() {
  float dt = engine::time().deltaTime * speed;
  if (!layers_.empty()) {
    // Layer 0 on its own: animators mostly have just it, and the compiler's vectorised loop
    // costs more to enter than that one addition.
    layers_[0].time += dt;
    for (auto it = layers_.begin() + 1; it != layers_.end(); ++it) it->time += dt;
    // Kept inside this branch because FollowTimedStates reads layers_[0] without checking that it
    // exists.
    if (!states.empty()) FollowTimedStates();
  }
  if (!triggersSet_.empty()) PlayFirstTriggerSet();
  if (!boolsTurnedOn_.empty()) PlayBoolsTurnedOn();
}

// The cap on hops ends the loop even when very short states lead back to each other. If "Cover"
// lasts 1.2 seconds and leads to "Ready", a clock at 1.5 enters "Ready" at 0.3.
void Animator::FollowTimedStates() {
  // Possibly several in one long frame.
  for (int hops = 0; hops < static_cast<int>(states.size()); ++hops) {
    const AnimatorStateInfo* info = StateInfo(layers_[0]);
    if (!info || info->length <= 0 || info->next.empty() || layers_[0].time < info->length) break;
    float left = layers_[0].time - info->length;
    Enter(info->next, 0, left, 0);
  }
}

// Table order decides, not the order of setting. Two set triggers with transitions play on
// successive Updates, since this returns after the first.
void Animator::PlayFirstTriggerSet() {
  for (const AnimatorTransition& t : triggers) {
    auto it = triggersSet_.find(t.parameter);
    if (it == triggersSet_.end()) continue;
    triggersSet_.erase(it);
    Play(t.state);
    return;
  }
}

void Animator::PlayBoolsTurnedOn() {
  std::vector<std::string> turnedOn;
  // Emptying the queue first means each entry is handled once.
  turnedOn.swap(boolsTurnedOn_);
  for (const std::string& name : turnedOn) {
    // A flag turned off again before this Update plays nothing.
    if (!GetBool(name)) continue;
    auto t = std::find_if(bools.begin(), bools.end(),
                          [&](const AnimatorTransition& b) { return b.parameter == name; });
    // With several flags, each state is entered in turn and the last stays current.
    if (t != bools.end()) Play(t->state);
  }
}

// Looks only at the configured tables; setting a parameter at run time does not declare it.
bool Animator::Declares(std::string_view parameter) const {
  auto named = [parameter](const AnimatorTransition& t) { return t.parameter == parameter; };
  return std::ranges::any_of(triggers, named) || std::ranges::any_of(bools, named) ||
         std::ranges::find(parameters, parameter) != parameters.end();
}

std::string AnimatorLacks(const Animator* animator, std::initializer_list<std::string_view> states,
                          std::initializer_list<std::string_view> parameters) {
  if (!animator) return {};
  const std::string on = "the Animator on '" + animator->gameObject().name() + "' ";
  // Stops at the first thing lacking, with states checked before parameters.
  for (std::string_view s : states) {
    if (!animator->FindState(s)) return on + "has no state '" + std::string(s) + "'";
  }
  for (std::string_view p : parameters) {
    if (!animator->Declares(p)) {
      return on + "declares no parameter '" + std::string(p) +
             "' (in triggers, bools or parameters)";
    }
  }
  return {};
}

void Animator::Fields(FieldSet<Animator>& f) {
  f("state", &Animator::state);
  f("speed", &Animator::speed);
  f("states", &Animator::states);
  f("triggers", &Animator::triggers);
  f("bools", &Animator::bools);
  f("parameters", &Animator::parameters);
}

std::string FieldTraits<AnimatorStateInfo>::Parse(const ConfigValue& v, AnimatorStateInfo& out,
                                                  LoadContext&) {
  // An empty return means success. A bare name leaves length and next at their defaults, so the
  // state runs on.
  if (v.GetString(out.name)) return out.name.empty() ? "a state needs a name" : "";
  if (!v.IsArray() || v.size() < 1 || v.size() > 3) return std::string("expected ") + Expected();
  double length = 0;
  if (!v[0].GetString(out.name) || out.name.empty()) return "the first item is the state's name";
  if (v.size() > 1 && (!v[1].GetNumber(length) || length < 0))
    return "the second item is the state's length in seconds (0 or more)";
  if (v.size() > 2 && !v[2].GetString(out.next)) return "the third item is the next state's name";
  out.length = static_cast<float>(length);
  return {};
}

std::string FieldTraits<AnimatorTransition>::Parse(const ConfigValue& v, AnimatorTransition& out,
                                                   LoadContext&) {
  // The size is checked before the items are indexed.
  if (!v.IsArray() || v.size() != 2 || !v[0].GetString(out.parameter) ||
      !v[1].GetString(out.state) || out.parameter.empty() || out.state.empty())
    return std::string("expected ") + Expected();
  return {};
}

}  // namespace engine
