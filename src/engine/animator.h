// Animation state as the game sees it: named parameters, triggers and the
// current state of each layer, with the time spent in it. Poses are the
// window platform's business; this is the model it reads and tests observe.
//
// Switching is immediate: Play and the cross-fades make the new state
// current at once, at time 0 (or at the asked normalized time); a cross-fade
// only records how long the platform should blend from the previous state.
//
// An optional controller, set in the scene file, drives layer 0:
//
//   [object.Animator]
//   state = "Ready"                                  # initial state
//   states = ["Ready", ["Cover", 1.2, "Ready"]]      # name, length in seconds, next state
//   triggers = [["Cover", "Cover"], ["Hit", "Ready"]]  # trigger -> state
//   bools = [["Running", "Run"]]                     # flag turned on -> state
//   parameters = ["Tired"]                           # flags set without a state of their own
//   speed = 1.0
//
// Each Update advances the state time by the scaled frame time times speed.
// A state with a length and a next state then moves on to it, keeping the
// time left over. After that the first set trigger (in the order of
// `triggers`) that has a transition is consumed and its state played; a set
// trigger without a transition stays set until reset. A flag with a state
// plays it on the first Update after turning on. A disabled Animator freezes:
// nothing advances or fires, but parameters and triggers are still stored.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/registry.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  float length = 0;  // seconds; 0 runs on until something else plays
  std::string next;  // played when `length` is over; empty stays
};

// A parameter (trigger or flag) and the state it plays.
struct AnimatorTransition {
  std::string parameter;
  std::string state;
};

struct AnimatorChange {
  enum class Kind { Bool, Trigger, ResetTrigger, Int, Float, State };
  Kind kind;
  std::string name;
  float value = 0;  // the parameter's value; for State the blend time in seconds
  int layer = 0;    // State only
  double time = 0;  // engine time of the change
};

class Animator : public Behaviour {
 public:
  static constexpr const char* kComponentName = "Animator";
  static constexpr size_t kHistoryLimit = 128;

  Animator() = default;
  // A copy (Instantiate) takes the configuration; parameters and states start afresh.
  Animator(const Animator& o);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // Changes with every SetBool on any animator (0 before the first on this one): while it
  // reads the same, every flag of this animator reads as it did.
  uint64_t boolsStamp() const { return boolsStamp_; }
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  // `normalizedTime` is a fraction of the state's length (when the controller knows it).
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = 0);
  // The blend lasts `normalizedDuration` of the current state's length (0 when unknown).
  void CrossFade(std::string_view state, float normalizedDuration, int layer = 0);

  // Empty for a layer that has never played anything.
  const std::string& currentState(int layer = 0) const;
  bool IsInState(std::string_view state, int layer = 0) const {
    return currentState(layer) == state;
  }
  float stateTime(int layer = 0) const;
  // stateTime over the state's length; 0 when the length is unknown.
  float normalizedTime(int layer = 0) const;
  const std::string& previousState(int layer = 0) const;
  float blendDuration(int layer = 0) const;
  const AnimatorStateInfo* FindState(std::string_view name) const;
  // Whether the controller declares the parameter: a trigger's or flag's transition, or
  // one of `parameters`.
  bool Declares(std::string_view parameter) const;

  // Oldest first, at most kHistoryLimit entries.
  const std::deque<AnimatorChange>& history() const { return history_; }

  void Awake();
  void Update();

  static void Fields(FieldSet<Animator>& f);

  std::string state;  // initial state of layer 0
  float speed = 1;
  std::vector<AnimatorStateInfo> states;
  std::vector<AnimatorTransition> triggers;
  std::vector<AnimatorTransition> bools;
  std::vector<std::string> parameters;

 private:
  struct Layer {
    std::string state;
    std::string previous;
    float time = 0;
    float blend = 0;
    // Where the state was last found in `states` (-1: not there), for Update's every frame.
    int infoIndex = -1;
  };
  const Layer* FindLayer(int layer) const;
  // The layer's state in `states`, or null: where it was found last time, if still there.
  const AnimatorStateInfo* StateInfo(Layer& l);
  void Enter(std::string_view state, int layer, float time, float blend);
  void Record(AnimatorChange::Kind kind, std::string_view name, float value, int layer = 0);
  // The frame's transitions: timed states handing over to their next state (layer 0), the
  // first set trigger that has one, and every bool turned on. Out of Update, which runs for
  // every animator every frame and mostly finds none of them to do.
  void FollowTimedStates();
  void PlayFirstTriggerSet();
  void PlayBoolsTurnedOn();

  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::set<std::string, std::less<>> triggersSet_;
  std::vector<std::string> boolsTurnedOn_;
  std::vector<Layer> layers_;
  std::deque<AnimatorChange> history_;
  uint64_t boolsStamp_ = 0;
};

// Empty when the animator's controller declares every state and parameter the caller plays
// on it (or there is no animator), else what it lacks: for a component's load-time check.
std::string AnimatorLacks(const Animator* animator, std::initializer_list<std::string_view> states,
                          std::initializer_list<std::string_view> parameters);

// Scene-file forms: a state is "Name" or ["Name", length, "Next"]; a
// transition is ["Parameter", "State"].
template <>
struct FieldTraits<AnimatorStateInfo> {
  static const char* Expected() { return "a state name or [name, length, next state]"; }
  static std::string Parse(const ConfigValue& v, AnimatorStateInfo& out, LoadContext& ctx);
};

template <>
struct FieldTraits<AnimatorTransition> {
  static const char* Expected() { return "[parameter, state]"; }
  static std::string Parse(const ConfigValue& v, AnimatorTransition& out, LoadContext& ctx);
};

}  // namespace engine
