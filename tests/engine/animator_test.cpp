/*
 * Drives an animator through a real runtime and checks its states, parameters and history. Setters
 * store a value at once, while the transitions they cause wait for the next frame; Play and the
 * cross-fades switch immediately. Most tests therefore set something, run frames or seconds, then
 * read the state, its time or the recorded changes. The last tests check that names used by code
 * are declared by the animator, first by direct call and then while a scene is built from text.
 */
#include "engine/animator.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"

namespace engine {
namespace {

using Kind = AnimatorChange::Kind;

class AnimatorTest : public ::testing::Test {
 protected:
  // A batsman: a shot lasts 0.5 s and returns to Ready; "Hit" and "Duck" are triggers.
  void UseShotController() {
    // A state is its name, its length in seconds and the state that follows it. Ready has length
    // 0, which counts as unknown, and Duck has a length but no follower. Run is left undeclared
    // although the Running flag leads to it.
    anim.states = {{"Ready", 0, ""}, {"Cover", 0.5f, "Ready"}, {"Duck", 1, ""}};
    anim.triggers = {{"Hit", "Cover"}, {"Duck", "Duck"}};
    anim.bools = {{"Running", "Run"}};
    anim.Play("Ready");
  }

  // The runtime must be declared before the animator, whose initialiser uses its scene; members
  // are built in declaration order.
  Runtime rt;
  Animator& anim = rt.scene().CreateObject("Batsman").AddComponent<Animator>();
};

TEST_F(AnimatorTest, ParametersStoreWhatWasSetAndDefaultToZero) {
  EXPECT_FALSE(anim.GetBool("Running"));
  EXPECT_EQ(anim.GetInteger("Runs"), 0);
  EXPECT_EQ(anim.GetFloat("Speed"), 0);
  anim.SetBool("Running", true);
  anim.SetBool("Other", false);
  anim.SetInteger("Runs", 4);
  anim.SetFloat("Speed", 2.5f);
  EXPECT_TRUE(anim.GetBool("Running"));
  EXPECT_FALSE(anim.GetBool("Other"));
  // Parameter names are case-sensitive, and an unknown one reads as false.
  EXPECT_FALSE(anim.GetBool("running"));
  EXPECT_EQ(anim.GetInteger("Runs"), 4);
  EXPECT_EQ(anim.GetFloat("Speed"), 2.5f);
  anim.SetBool("Running", false);
  EXPECT_FALSE(anim.GetBool("Running"));
}

// A reader that saw a stamp may trust every flag it read then while the stamp stands.
TEST_F(AnimatorTest, FlagsStampMovesWithEverySetFlagAndIsNoOtherAnimatorsStamp) {
  Animator& other = rt.scene().CreateObject("Umpire").AddComponent<Animator>();
  // Zero is kept for an animator whose flags were never set, so a reader can skip the lookup; each
  // SetBool then moves the stamp, even when the value stays the same. Numbers, triggers and reads
  // leave it alone.
  EXPECT_EQ(anim.boolsStamp(), 0u) << "never set: every flag reads false";
  anim.SetBool("Running", true);
  const uint64_t first = anim.boolsStamp();
  EXPECT_NE(first, 0u);
  anim.SetBool("Running", true);
  EXPECT_NE(anim.boolsStamp(), first) << "set again, to the same value";
  const uint64_t second = anim.boolsStamp();
  other.SetBool("Running", false);
  EXPECT_NE(other.boolsStamp(), second);
  EXPECT_EQ(anim.boolsStamp(), second) << "another animator's flag";
  anim.SetInteger("Runs", 4);
  anim.SetFloat("Speed", 2);
  anim.SetTrigger("Hit");
  anim.GetBool("Running");
  EXPECT_EQ(anim.boolsStamp(), second) << "no flag set";
}

TEST_F(AnimatorTest, TriggerWithoutTransitionStaysSetUntilReset) {
  UseShotController();
  // The controller has no transition for this name, so no update consumes it and only ResetTrigger
  // clears it.
  anim.SetTrigger("Celebrate");
  rt.RunFrames(5);
  EXPECT_TRUE(anim.IsTriggerSet("Celebrate"));
  EXPECT_EQ(anim.currentState(), "Ready");
  anim.ResetTrigger("Celebrate");
  EXPECT_FALSE(anim.IsTriggerSet("Celebrate"));
}

TEST_F(AnimatorTest, TriggerWithTransitionIsConsumedOnTheNextUpdate) {
  UseShotController();
  anim.SetTrigger("Hit");
  EXPECT_TRUE(anim.IsTriggerSet("Hit"));
  EXPECT_EQ(anim.currentState(), "Ready");
  rt.RunFrames(1);
  EXPECT_FALSE(anim.IsTriggerSet("Hit"));
  EXPECT_EQ(anim.currentState(), "Cover");
  // The update that takes the transition adds none of its own frame time to the new state.
  EXPECT_EQ(anim.stateTime(), 0);
}

TEST_F(AnimatorTest, OneTriggeredTransitionPerUpdateInListOrder) {
  UseShotController();
  // Set in the opposite order to the controller's list: Hit is listed first and wins. Duck stays
  // set and is taken one update later, out of Cover, so a trigger works from whichever state is
  // current.
  anim.SetTrigger("Duck");
  anim.SetTrigger("Hit");
  rt.RunFrames(1);
  EXPECT_EQ(anim.currentState(), "Cover");
  EXPECT_TRUE(anim.IsTriggerSet("Duck"));
  rt.RunFrames(1);
  EXPECT_EQ(anim.currentState(), "Duck");
  EXPECT_FALSE(anim.IsTriggerSet("Duck"));
}

TEST_F(AnimatorTest, TimedStateReturnsToItsNextStateAfterItsLength) {
  UseShotController();
  anim.Play("Cover");
  rt.RunSeconds(0.45f);
  EXPECT_EQ(anim.currentState(), "Cover");
  EXPECT_NEAR(anim.normalizedTime(), 0.9f, 1e-3f);
  // 0.45 + 0.1 = 0.55 s, which is 0.05 s past Cover's 0.5 s length; that rest becomes Ready's
  // time.
  rt.RunSeconds(0.1f);
  EXPECT_EQ(anim.currentState(), "Ready");
  EXPECT_EQ(anim.previousState(), "Cover");
  EXPECT_NEAR(anim.stateTime(), 0.05f, 1e-3f);  // the time left over is kept
}

TEST_F(AnimatorTest, StateWithoutNextRunsOn) {
  UseShotController();
  anim.Play("Duck");
  // Three times Duck's length of 1 s: without a next state the time is neither stopped nor wrapped
  // at the end.
  rt.RunSeconds(3);
  EXPECT_EQ(anim.currentState(), "Duck");
  EXPECT_NEAR(anim.stateTime(), 3, 1e-3f);
}

TEST_F(AnimatorTest, FlagTurnedOnPlaysItsState) {
  UseShotController();
  anim.SetBool("Running", true);
  EXPECT_EQ(anim.currentState(), "Ready");
  rt.RunFrames(1);
  EXPECT_EQ(anim.currentState(), "Run");
  // Leaves Run while the flag is still on, so only a fresh change from off to on could bring it
  // back.
  anim.Play("Ready");
  anim.SetBool("Running", true);  // already on: no new edge
  rt.RunFrames(1);
  EXPECT_EQ(anim.currentState(), "Ready");
}

TEST_F(AnimatorTest, FlagTurnedOnAndOffBeforeAnUpdatePlaysNothing) {
  UseShotController();
  anim.SetBool("Running", true);
  // The flag is off again before any update looks at it, so the earlier change to on has no
  // effect.
  anim.SetBool("Running", false);
  rt.RunFrames(1);
  EXPECT_EQ(anim.currentState(), "Ready");
}

struct PlayCase {
  const char* name;
  float normalizedTime;
  float expectedTime;
};

TEST_F(AnimatorTest, PlayStartsAtTheAskedFractionOfAKnownLength) {
  UseShotController();
  // The start time is the fraction times the state's length: 0.5 * 0.5 s for Cover and 0.25 * 1 s
  // for Duck both give 0.25 s. A state with no known length has nothing to scale and starts at 0.
  for (PlayCase c : {PlayCase{"Cover", 0.5f, 0.25f}, PlayCase{"Duck", 0.25f, 0.25f},
                     PlayCase{"Unknown", 0.5f, 0}, PlayCase{"Cover", 0, 0}}) {
    anim.Play(c.name, 0, c.normalizedTime);
    EXPECT_EQ(anim.currentState(), c.name);
    EXPECT_FLOAT_EQ(anim.stateTime(), c.expectedTime) << c.name;
    EXPECT_EQ(anim.blendDuration(), 0);
  }
}

TEST_F(AnimatorTest, CrossFadesSwitchAtOnceAndRecordTheBlend) {
  UseShotController();
  // Gives Ready some elapsed time, so the zero read after the fade shows that the switch restarted
  // it.
  rt.RunSeconds(1);
  anim.CrossFadeInFixedTime("Duck", 0.2f);
  EXPECT_EQ(anim.currentState(), "Duck");
  EXPECT_EQ(anim.previousState(), "Ready");
  EXPECT_EQ(anim.stateTime(), 0);
  EXPECT_FLOAT_EQ(anim.blendDuration(), 0.2f);
  // CrossFade takes a fraction of the length of the state being left, while CrossFadeInFixedTime
  // takes seconds. An unknown length therefore leaves no blend.
  anim.CrossFade("Cover", 0.5f);  // half of Duck's 1 s
  EXPECT_EQ(anim.currentState(), "Cover");
  EXPECT_FLOAT_EQ(anim.blendDuration(), 0.5f);
  anim.CrossFade("Ready", 0.5f);  // half of Cover's 0.5 s
  EXPECT_FLOAT_EQ(anim.blendDuration(), 0.25f);
  anim.Play("Unknown");
  anim.CrossFade("Ready", 0.5f);  // from a state of unknown length
  EXPECT_EQ(anim.blendDuration(), 0);
}

TEST_F(AnimatorTest, StateTimeFollowsScaledTimeAndSpeed) {
  anim.Play("Idle");
  rt.RunSeconds(1);
  EXPECT_NEAR(anim.stateTime(), 1, 1e-3f);
  rt.time().timeScale = 0;
  rt.RunSeconds(1);
  EXPECT_NEAR(anim.stateTime(), 1, 1e-3f);
  rt.time().timeScale = 1;
  // The three seconds add 1, then 0 while time stands still, then 2 at double speed, which makes
  // 3.
  anim.speed = 2;
  rt.RunSeconds(1);
  EXPECT_NEAR(anim.stateTime(), 3, 1e-3f);
}

TEST_F(AnimatorTest, DisabledAnimatorFreezesButStillStoresParameters) {
  UseShotController();
  anim.Play("Cover");
  anim.enabled = false;
  anim.SetTrigger("Duck");
  anim.SetBool("Running", true);
  rt.RunSeconds(2);
  EXPECT_EQ(anim.currentState(), "Cover");
  EXPECT_EQ(anim.stateTime(), 0);
  EXPECT_TRUE(anim.IsTriggerSet("Duck"));
  EXPECT_TRUE(anim.GetBool("Running"));
  // One update now handles both stored requests: the trigger is consumed and leads to Duck, then
  // the flag's edge leads on to Run.
  anim.enabled = true;
  rt.RunFrames(1);
  EXPECT_EQ(anim.currentState(), "Run");  // the flag's edge comes after the trigger
  EXPECT_FALSE(anim.IsTriggerSet("Duck"));
}

TEST_F(AnimatorTest, LayersKeepTheirOwnStates) {
  anim.Play("Run");
  anim.Play("Wave", 2);
  EXPECT_EQ(anim.currentState(0), "Run");
  // Playing on layer 2 leaves layer 1 present but empty, and asking for a layer beyond the last
  // also gives an empty name instead of failing.
  EXPECT_EQ(anim.currentState(1), "");
  EXPECT_EQ(anim.currentState(2), "Wave");
  EXPECT_EQ(anim.currentState(7), "");
  rt.RunSeconds(0.5f);
  EXPECT_NEAR(anim.stateTime(2), 0.5f, 1e-3f);
  EXPECT_FALSE(anim.IsInState("Wave"));
  EXPECT_TRUE(anim.IsInState("Wave", 2));
}

TEST_F(AnimatorTest, HistoryRecordsEveryChangeInOrder) {
  UseShotController();
  rt.RunSeconds(1);
  anim.SetBool("Running", false);
  anim.SetInteger("Runs", 6);
  anim.SetFloat("Speed", 1.5f);
  anim.SetTrigger("Hit");
  anim.ResetTrigger("Hit");
  anim.CrossFadeInFixedTime("Duck", 0.3f, 1);

  struct Expected {
    Kind kind;
    const char* name;
    float value;
    int layer;
  };
  // The value depends on the kind: the blend time for a state, 1 for a trigger set and 0 for one
  // reset. The first entry comes from UseShotController's own Play, and setting a flag to the
  // value it already had is recorded as well.
  const Expected expected[] = {
      {Kind::State, "Ready", 0, 0},   {Kind::Bool, "Running", 0, 0},
      {Kind::Int, "Runs", 6, 0},      {Kind::Float, "Speed", 1.5f, 0},
      {Kind::Trigger, "Hit", 1, 0},   {Kind::ResetTrigger, "Hit", 0, 0},
      {Kind::State, "Duck", 0.3f, 1},
  };
  const auto& h = anim.history();
  ASSERT_EQ(h.size(), std::size(expected));
  for (size_t i = 0; i < h.size(); ++i) {
    EXPECT_EQ(h[i].kind, expected[i].kind) << i;
    EXPECT_EQ(h[i].name, expected[i].name) << i;
    EXPECT_FLOAT_EQ(h[i].value, expected[i].value) << i;
    EXPECT_EQ(h[i].layer, expected[i].layer) << i;
  }
  EXPECT_EQ(h.front().time, 0);
  EXPECT_NEAR(h.back().time, 1, 1e-3);
}

TEST_F(AnimatorTest, HistoryRecordsControllerSwitches) {
  UseShotController();
  anim.SetTrigger("Hit");
  // Long enough for Hit to start Cover and for Cover's 0.5 s to run out, so both switches made by
  // updates join the initial Play.
  rt.RunSeconds(1);
  std::vector<std::string> states;
  for (const AnimatorChange& c : anim.history()) {
    if (c.kind == Kind::State) states.push_back(c.name);
  }
  EXPECT_EQ(states, (std::vector<std::string>{"Ready", "Cover", "Ready"}));
}

TEST_F(AnimatorTest, HistoryKeepsTheNewestChanges) {
  // Ten more changes than the limit push out values 0 to 9, leaving 10 as the oldest.
  for (size_t i = 0; i < Animator::kHistoryLimit + 10; ++i)
    anim.SetInteger("Step", static_cast<int>(i));
  const auto& h = anim.history();
  ASSERT_EQ(h.size(), Animator::kHistoryLimit);
  EXPECT_EQ(h.front().value, 10);
  EXPECT_EQ(h.back().value, static_cast<float>(Animator::kHistoryLimit + 9));
}

TEST_F(AnimatorTest, CopyTakesConfigurationOnly) {
  UseShotController();
  // The initial state is configuration and is copied; the copy's Awake plays it, which makes the
  // single entry in its history. The flag set below belongs to the running animator and must not
  // follow.
  anim.state = "Ready";
  anim.SetBool("Running", true);
  GameObject& copy = rt.scene().Instantiate(anim.gameObject(), {}, Quat::Identity());
  Animator* other = copy.GetComponent<Animator>();
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(other->GetBool("Running"));
  EXPECT_EQ(other->currentState(), "Ready");  // its own initial state, from Awake
  ASSERT_EQ(other->history().size(), 1u);
  EXPECT_EQ(other->triggers.size(), anim.triggers.size());
}

TEST_F(AnimatorTest, LacksNamesTheFirstStateOrParameterItsControllerDoesNotDeclare) {
  UseShotController();
  // Declares a parameter that no transition uses. Names in the triggers and bools lists count as
  // declared without being repeated here.
  anim.parameters = {"Tired"};
  struct Case {
    std::initializer_list<std::string_view> states, parameters;
    const char* lacks;  // empty: everything is declared
  };
  const Case cases[] = {
      {{"Ready", "Cover"}, {"Hit", "Running", "Tired"}, ""},
      {{"Ready", "Pull"}, {}, "has no state 'Pull'"},
      {{}, {"Hit", "Sweep"}, "declares no parameter 'Sweep'"},
      // A state's name is not a parameter, nor a parameter's a state.
      {{}, {"Cover"}, "declares no parameter 'Cover'"},
      {{"Hit"}, {}, "has no state 'Hit'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lacks);
    const std::string lacks = AnimatorLacks(&anim, c.states, c.parameters);
    if (*c.lacks == 0) {
      EXPECT_EQ(lacks, "");
    } else {
      EXPECT_NE(lacks.find(c.lacks), std::string::npos) << lacks;
      EXPECT_NE(lacks.find("'Batsman'"), std::string::npos) << lacks;
    }
  }
  // A null animator lacks nothing, so an unassigned reference is not reported by this check.
  EXPECT_EQ(AnimatorLacks(nullptr, {"Any"}, {"Any"}), "");
}

TEST_F(AnimatorTest, AnUnknownStatePlaysOnAndIsLoggedOnce) {
  UseShotController();
  // Repeated plays of the same missing name must not fill the log; the state still becomes current
  // each time.
  for (int i = 0; i < 3; ++i) anim.Play("Pull");
  EXPECT_EQ(anim.currentState(), "Pull");
  int said = 0;
  for (const std::string& l : rt.log().lines())
    said += l.find("no state 'Pull'") != std::string::npos;
  EXPECT_EQ(said, 1);
}

// A component that plays names on an animator of another object, checked once the
// whole file is configured (the animator comes later in the file).
struct Coach : Behaviour {
  static constexpr const char* kComponentName = "Coach";
  Animator* figure = nullptr;
  static void Fields(FieldSet<Coach>& f) {
    f("figure", &Coach::figure);
    // The check returns an empty text to accept the scene, or the reason that ends up in the load
    // error.
    f.Check("figure", [](const Coach& c) { return AnimatorLacks(c.figure, {"Run"}, {"Fast"}); });
  }
};

TEST(AnimatorNames, AreCheckedAgainstTheSceneAtLoad) {
  struct Case {
    const char* controller;
    const char* refusal;  // empty: loads
  };
  const Case cases[] = {
      {"states = [\"Run\"]\nparameters = [\"Fast\"]", ""},
      {"states = [\"Run\"]\nbools = [[\"Fast\", \"Run\"]]", ""},
      {"states = [\"Rn\"]\nparameters = [\"Fast\"]", "has no state 'Run'"},
      {"states = [\"Run\"]\ntriggers = [[\"Fats\", \"Run\"]]", "declares no parameter 'Fast'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.controller);
    Runtime rt;
    rt.registry().Register<Coach>();
    // Nets refers to Bowler before Bowler is defined, so checking the reference while reading it
    // would find no animator. The controller lines come last because they belong to the Animator
    // table.
    const std::string text = std::string(
                                 "[[object]]\nname = \"Nets\"\n  [object.Coach]\n  figure = "
                                 "\"Bowler\"\n[[object]]\nname = \"Bowler\"\n  "
                                 "[object.Animator]\n") +
                             c.controller + "\n";
    LoadResult r = BuildSceneFromText(rt.scene(), text, "nets.toml", rt.registry());
    if (*c.refusal == 0) {
      EXPECT_TRUE(r) << r.error;
      continue;
    }
    ASSERT_FALSE(r);
    // The error has to lead back to the mistake: the file, the field holding the reference, the
    // animator's object and the missing name.
    for (const char* part : {"nets.toml", "object 'Nets'.Coach.figure", "'Bowler'", c.refusal})
      EXPECT_NE(r.error.find(part), std::string::npos) << r.error;
  }
}

}  // namespace
}  // namespace engine
