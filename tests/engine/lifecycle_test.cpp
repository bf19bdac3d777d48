// The order in which the engine calls a component's hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

std::vector<std::string> gCalls;
std::string gNextLabel = "c";

struct Counting : engine::Behaviour {
  std::string label = gNextLabel;
  void Awake() { gCalls.push_back(label + ".Awake"); }
  void OnEnable() { gCalls.push_back(label + ".OnEnable"); }
  void Start() { gCalls.push_back(label + ".Start"); }
  void FixedUpdate() { gCalls.push_back(label + ".FixedUpdate"); }
  void Update() { gCalls.push_back(label + ".Update"); }
};

// Declares no hooks at all: nothing may be called on it.
struct Silent : engine::Behaviour {
  int value = 0;
};

struct Spawner : engine::Behaviour {
  bool spawned = false;
  void Update() {
    if (spawned) return;
    spawned = true;
    auto& o = scene().CreateObject("child");
    gNextLabel = "spawned";
    o.AddComponent<Counting>();
    gNextLabel = "c";
  }
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
  engine::Runtime rt;
};

TEST_F(Lifecycle, AwakeAndOnEnableAtCreationStartBeforeFirstFrame) {
  auto& o = rt.scene().CreateObject("a");
  o.AddComponent<Counting>();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  gCalls.clear();
  rt.Step(0.01f);  // one fixed step of 1/120 s is due
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Start", "c.FixedUpdate", "c.Update"}));
}

TEST_F(Lifecycle, HiddenObjectWakesWhenFirstShownAndEnablesEachTime) {
  auto& o = rt.scene().CreateObject("a");
  o.SetActive(false);
  o.AddComponent<Counting>();
  rt.RunFrames(2);
  EXPECT_TRUE(gCalls.empty());
  o.SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_EQ(gCalls.back(), "c.OnEnable");
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "c.Awake"), 1);
}

TEST_F(Lifecycle, ShowingAParentEnablesItsShownChildrenOnly) {
  auto& parent = rt.scene().CreateObject("p");
  auto& shownChild = rt.scene().CreateObject("shown", &parent.transform());
  auto& hiddenChild = rt.scene().CreateObject("hidden", &parent.transform());
  parent.SetActive(false);
  hiddenChild.SetActive(false);
  shownChild.AddComponent<Counting>().label = "shown";
  hiddenChild.AddComponent<Counting>().label = "hidden";
  EXPECT_FALSE(shownChild.activeInHierarchy());
  parent.SetActive(true);
  EXPECT_TRUE(shownChild.activeInHierarchy());
  EXPECT_FALSE(hiddenChild.activeInHierarchy());
  EXPECT_EQ(gCalls, (std::vector<std::string>{"shown.Awake", "shown.OnEnable"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
  rt.scene().CreateObject("spawner").AddComponent<Spawner>();
  rt.Step(0.01f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"spawned.Awake", "spawned.OnEnable"}));
  gCalls.clear();
  rt.Step(0.01f);
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"spawned.Start", "spawned.FixedUpdate", "spawned.Update"}));
}

TEST_F(Lifecycle, ComponentsWithoutHooksGetNoCalls) {
  const engine::ComponentType& t = engine::ComponentTypeOf<Silent>();
  EXPECT_EQ(t.update, nullptr);
  EXPECT_EQ(t.start, nullptr);
  EXPECT_EQ(t.onCollisionEnter, nullptr);
  const engine::ComponentType& c = engine::ComponentTypeOf<Counting>();
  EXPECT_NE(c.update, nullptr);
  EXPECT_EQ(c.onGUI, nullptr);
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameWithChildren) {
  auto& parent = rt.scene().CreateObject("p");
  auto& child = rt.scene().CreateObject("c", &parent.transform());
  child.AddComponent<Counting>().label = "child";
  rt.Step(0.01f);
  gCalls.clear();
  rt.scene().Destroy(parent);
  EXPECT_NE(rt.scene().Find("c"), nullptr) << "still there until the frame ends";
  rt.Step(0.01f);
  EXPECT_EQ(rt.scene().Find("p"), nullptr);
  EXPECT_EQ(rt.scene().Find("c"), nullptr);
  EXPECT_TRUE(gCalls.empty()) << "a destroyed component gets no more calls";
}

TEST_F(Lifecycle, DisabledComponentSkipsUpdates) {
  auto& c = rt.scene().CreateObject("a").AddComponent<Counting>();
  rt.Step(0.01f);
  gCalls.clear();
  c.enabled = false;
  rt.Step(0.01f);
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
  rt.scene().CreateObject("a").AddComponent<Counting>().label = "f";
  rt.Step(0.01f);
  auto fixedCount = [] { return std::count(gCalls.begin(), gCalls.end(), "f.FixedUpdate"); };
  gCalls.clear();
  rt.RunFrames(10, 0.02f);
  EXPECT_EQ(fixedCount(), 24) << "0.2 s at 120 steps a second";
  gCalls.clear();
  rt.time().timeScale = 0;
  rt.RunFrames(10, 0.02f);
  EXPECT_EQ(fixedCount(), 0) << "paused time steps nothing";
  gCalls.clear();
  rt.time().timeScale = 1;
  rt.Step(5.0f);
  EXPECT_EQ(fixedCount(), 40) << "a stalled frame is clamped to a third of a second";
}

// Game code that looks once a frame must see a stall's time pass in frames of
// the usual length, not as one jump.
TEST_F(Lifecycle, AStalledFrameIsPlayedAsFramesOfTheUsualLength) {
  struct FrameTimes : engine::Behaviour {
    std::vector<float> seen;
    void Update() { seen.push_back(engine::time().deltaTime); }
  };
  auto& c = rt.scene().CreateObject("a").AddComponent<FrameTimes>();
  rt.Step(engine::kFixedFrame);
  rt.Step(2 * engine::kFixedFrame);
  ASSERT_EQ(c.seen.size(), 2u) << "two frames' worth is no stall";
  c.seen.clear();
  const double before = rt.time().time;
  const uint64_t frames = rt.time().frameCount;
  rt.Step(5.0f);
  EXPECT_EQ(c.seen, std::vector<float>(20, engine::kFixedFrame));
  EXPECT_NEAR(rt.time().time - before, engine::kMaxFrameTime, 1e-5);
  EXPECT_EQ(rt.time().frameCount, frames + 20);
  c.seen.clear();
  rt.Step(0.05f);
  EXPECT_EQ(c.seen.size(), 3u);
  EXPECT_NEAR(c.seen[0] * 3, 0.05f, 1e-6f);
}

TEST(FramePacer, CarriesRemaindersAndDropsThemOnPause) {
  engine::FramePacer p(0.01);
  EXPECT_EQ(p.Advance(1.0 / 60), 1);
  EXPECT_EQ(p.Advance(1.0 / 60), 2);
  EXPECT_EQ(p.Advance(1.0 / 60), 2);
  EXPECT_EQ(p.Advance(0), 0);
  EXPECT_EQ(p.accumulator(), 0);
  int total = 0;
  for (int i = 0; i < 60; ++i) total += p.Advance(1.0 / 60);
  EXPECT_EQ(total, 100);
}

// Each hook runs in the components' creation order, copies included, with
// destroyed ones dropped from the middle of the order.
TEST_F(Lifecycle, HooksKeepCreationOrderThroughCopiesAndDestroys) {
  std::vector<engine::GameObject*> made;
  for (const char* label : {"a", "b", "c"}) {
    auto& o = rt.scene().CreateObject(label);
    o.AddComponent<Counting>().label = label;
    o.AddComponent<Silent>();
    made.push_back(&o);
  }
  auto& copy = rt.scene().Instantiate(*made[0], {}, {});
  copy.GetComponent<Counting>()->label = "copyOfA";
  rt.scene().Destroy(*made[1]);
  rt.Step(0.01f);
  gCalls.clear();
  rt.Step(0.01f);
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"a.FixedUpdate", "c.FixedUpdate", "copyOfA.FixedUpdate",
                                      "a.Update", "c.Update", "copyOfA.Update"}));
}

}  // namespace
