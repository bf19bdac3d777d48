// The order in which the engine calls a component's hooks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/coroutine.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/screen_rect.h"

namespace {

// Hooks append here in the order the engine calls them, and tests compare the whole vector, so an
// extra or misplaced call fails just as a missing one does.
std::vector<std::string> gCalls;
// Read by Counting's member initialiser, so it has to be set before AddComponent: on a shown
// object Awake and OnEnable run inside that call, and a label assigned to the returned reference
// comes too late for them.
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

// Makes an object from inside a running Update, the case where the engine's list of components
// grows while a frame is under way.
struct Spawner : engine::Behaviour {
  bool spawned = false;
  void Update() {
    // Without this guard each later frame would add another child and its calls to the log.
    if (spawned) return;
    spawned = true;
    auto& o = scene().CreateObject("child");
    // Set around AddComponent alone and put back after it, since the global outlives this test.
    gNextLabel = "spawned";
    o.AddComponent<Counting>();
    gNextLabel = "c";
  }
};

class Lifecycle : public ::testing::Test {
 protected:
  // gtest calls this after the fixture's constructor and before the test body. It also drops what
  // the previous test's runtime logged while it was being destroyed, after that test's last check.
  void SetUp() override { gCalls.clear(); }
  engine::Runtime rt;
};

// Awake and OnEnable are logged before any Step, so they come from AddComponent itself; Start
// waits for the next frame and precedes that frame's first FixedUpdate.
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
  // Hidden before the component is added; in the other order Awake would run at once.
  o.SetActive(false);
  o.AddComponent<Counting>();
  rt.RunFrames(2);
  EXPECT_TRUE(gCalls.empty());
  o.SetActive(true);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  o.SetActive(false);
  o.SetActive(true);
  // The log is now Awake, OnEnable, OnEnable: the second showing enables again but does not wake
  // again.
  EXPECT_EQ(gCalls.back(), "c.OnEnable");
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "c.Awake"), 1);
}

TEST_F(Lifecycle, ShowingAParentEnablesItsShownChildrenOnly) {
  auto& parent = rt.scene().CreateObject("p");
  auto& shownChild = rt.scene().CreateObject("shown", &parent.transform());
  auto& hiddenChild = rt.scene().CreateObject("hidden", &parent.transform());
  parent.SetActive(false);
  // The child's own flag is off as well as its parent's, so showing the parent later leaves this
  // child hidden.
  hiddenChild.SetActive(false);
  // Setting the label after AddComponent is early enough here, because under a hidden parent Awake
  // has not run yet.
  shownChild.AddComponent<Counting>().label = "shown";
  hiddenChild.AddComponent<Counting>().label = "hidden";
  EXPECT_FALSE(shownChild.activeInHierarchy());
  parent.SetActive(true);
  EXPECT_TRUE(shownChild.activeInHierarchy());
  EXPECT_FALSE(hiddenChild.activeInHierarchy());
  EXPECT_EQ(gCalls, (std::vector<std::string>{"shown.Awake", "shown.OnEnable"}));
}

// Awake and OnEnable come at once, within the spawner's Update, but the new component gets no
// Update in that same frame. Its Start opens the next one.
TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
  rt.scene().CreateObject("spawner").AddComponent<Spawner>();
  rt.Step(0.01f);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"spawned.Awake", "spawned.OnEnable"}));
  gCalls.clear();
  rt.Step(0.01f);
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"spawned.Start", "spawned.FixedUpdate", "spawned.Update"}));
}

// A component type holds one pointer per hook, null where the class declares no such method.
// Reading the type needs no instance and no runtime.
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
  // Destroy marks the parent and, with it, the child: both can still be found, yet the following
  // Step calls neither FixedUpdate nor Update on the child before removing them.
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
  // A plain field write, made after Start has run, so the empty log shows that both FixedUpdate
  // and Update are held back.
  c.enabled = false;
  rt.Step(0.01f);
  EXPECT_TRUE(gCalls.empty());
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
  rt.scene().CreateObject("a").AddComponent<Counting>().label = "f";
  // 0.01 s is 1.2 fixed steps: one runs and 0.2 of a step is carried over. The ten frames below
  // add 24 steps, 24.2 in all, so the count stays clear of a rounding edge.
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
  // A third of a second at 120 steps a second gives the 40; unclamped, 5 s would give 600.
  rt.Step(5.0f);
  EXPECT_EQ(fixedCount(), 40) << "a stalled frame is clamped to a third of a second";
}

// Game code that looks once a frame must see a stall's time pass in frames of
// the usual length, not as one jump.
TEST_F(Lifecycle, AStalledFrameIsPlayedAsFramesOfTheUsualLength) {
  // Keeps the deltaTime seen by each Update, so the vector's size is the number of frames played
  // and its values are their lengths.
  struct FrameTimes : engine::Behaviour {
    std::vector<float> seen;
    void Update() { seen.push_back(engine::time().deltaTime); }
  };
  auto& c = rt.scene().CreateObject("a").AddComponent<FrameTimes>();
  rt.Step(engine::kFixedFrame);
  // Twice the usual length still plays as one frame, so the two Steps so far make two entries.
  rt.Step(2 * engine::kFixedFrame);
  ASSERT_EQ(c.seen.size(), 2u) << "two frames' worth is no stall";
  c.seen.clear();
  const double before = rt.time().time;
  const uint64_t frames = rt.time().frameCount;
  rt.Step(5.0f);
  // The 5 s are cut to kMaxFrameTime, a third of a second, which is 20 frames of 1/60 s. The
  // comparison is exact: each frame must get kFixedFrame itself, not a quotient close to it.
  EXPECT_EQ(c.seen, std::vector<float>(20, engine::kFixedFrame));
  EXPECT_NEAR(rt.time().time - before, engine::kMaxFrameTime, 1e-5);
  EXPECT_EQ(rt.time().frameCount, frames + 20);
  c.seen.clear();
  // Past two frames' worth, the time is split: 0.05 s becomes three equal frames of about 0.0167
  // s, with nothing lost.
  rt.Step(0.05f);
  EXPECT_EQ(c.seen.size(), 3u);
  EXPECT_NEAR(c.seen[0] * 3, 0.05f, 1e-6f);
}

TEST(FramePacer, CarriesRemaindersAndDropsThemOnPause) {
  // With a period of 0.01 s, the first 1/60 s gives 1 step and leaves 0.0067. The second makes
  // 0.0233, so 2 steps and 0.0033 left. The third lands on 0.02 and must still count as 2.
  engine::FramePacer p(0.01);
  EXPECT_EQ(p.Advance(1.0 / 60), 1);
  EXPECT_EQ(p.Advance(1.0 / 60), 2);
  EXPECT_EQ(p.Advance(1.0 / 60), 2);
  EXPECT_EQ(p.Advance(0), 0);
  // An exact comparison: Advance(0) has to clear the remainder, down to any rounding residue.
  EXPECT_EQ(p.accumulator(), 0);
  int total = 0;
  // Sixty frames of 1/60 s are one second, or 100 periods; one step lost or gained to rounding
  // would show.
  for (int i = 0; i < 60; ++i) total += p.Advance(1.0 / 60);
  EXPECT_EQ(total, 100);
}

// Each hook runs in the components' creation order, copies included, with
// destroyed ones dropped from the middle of the order.
TEST_F(Lifecycle, HooksKeepCreationOrderThroughCopiesAndDestroys) {
  // Pointers are kept while further objects are created, so this relies on objects staying at
  // their address.
  std::vector<engine::GameObject*> made;
  for (const char* label : {"a", "b", "c"}) {
    auto& o = rt.scene().CreateObject(label);
    o.AddComponent<Counting>().label = label;
    o.AddComponent<Silent>();
    made.push_back(&o);
  }
  auto& copy = rt.scene().Instantiate(*made[0], {}, {});
  // The copy would otherwise log under the same label as its source, and the two could not be told
  // apart.
  copy.GetComponent<Counting>()->label = "copyOfA";
  rt.scene().Destroy(*made[1]);
  // This frame uses up the Start calls and removes "b" at its end, so the next one shows just the
  // repeating hooks.
  rt.Step(0.01f);
  gCalls.clear();
  rt.Step(0.01f);
  EXPECT_EQ(gCalls,
            (std::vector<std::string>{"a.FixedUpdate", "c.FixedUpdate", "copyOfA.FixedUpdate",
                                      "a.Update", "c.Update", "copyOfA.Update"}));
}

// Every hook, as "object.Hook", into gCalls.
struct Recorder : engine::Behaviour {
  // The name a scene file uses for the component, as in [object.Recorder].
  static constexpr const char* kComponentName = "Recorder";
  void Awake() { Log("Awake"); }
  void OnEnable() { Log("OnEnable"); }
  void Start() { Log("Start"); }
  void FixedUpdate() { Log("FixedUpdate"); }
  void OnCollisionEnter(const engine::Collision&) { Log("OnCollisionEnter"); }
  void Update() { Log("Update"); }
  void OnGUI() { Log("OnGUI"); }
  void OnDestroy() { Log("OnDestroy"); }
  void Log(const char* hook) { gCalls.push_back(gameObject().name() + "." + hook); }
};

// A component made by a contact event: it starts before the frame's Update.
struct SpawnOnContact : engine::Behaviour {
  static constexpr const char* kComponentName = "SpawnOnContact";
  void OnCollisionEnter(const engine::Collision&) {
    scene().CreateObject("spawned").AddComponent<Recorder>();
  }
};

// Two scenes in files, so that loads and reloads go through the scene manager.
class SceneLife : public Lifecycle {
 protected:
  // Writes the scene files and registers them without loading either. The process id in the path
  // keeps test processes running at the same time out of each other's files.
  SceneLife()
      : dir(std::filesystem::temp_directory_path() /
            ("owc_lifecycle_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // load reads it. The ball hangs at y = 1 without gravity and touches nothing until a test
    // moves it.
    std::ofstream(dir / "Pitch.toml") << R"toml(
[[object]]
name = "ground"
  [object.Collider]
  shape = "plane"
[[object]]
name = "ball"
position = [0, 1, 0]
  [object.Collider]
  shape = "sphere"
  radius = 0.036
  [object.RigidBody]
  mass = 0.156
  useGravity = false
  [object.Recorder]
  [object.SpawnOnContact]
[[object]]
name = "hidden"
active = false
  [object.Recorder]
[[object]]
name = "keeper"
  [object.Recorder]
)toml";
    std::ofstream(dir / "Next.toml") << "[[object]]\nname = 'next'\n  [object.Recorder]\n";
    // The types must be known to the registry before a scene naming them is loaded.
    rt.registry().Register<Recorder>();
    rt.registry().Register<SpawnOnContact>();
    rt.scenes().Register("Pitch", 0, (dir / "Pitch.toml").string());
    rt.scenes().Register("Next", 1, (dir / "Next.toml").string());
  }
  // Runs before the base fixture's members are destroyed, so the files go first and the runtime
  // ends afterwards.
  ~SceneLife() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

using Calls = std::vector<std::string>;

TEST_F(SceneLife, AReloadDestroysTheWokenAndWakesTheNewInFileOrder) {
  ASSERT_TRUE(rt.scenes().LoadNow("Pitch"));
  EXPECT_EQ(gCalls, (Calls{"ball.Awake", "ball.OnEnable", "keeper.Awake", "keeper.OnEnable"}))
      << "the hidden object is not woken";
  // Uses up the Start calls, so the frame compared below holds none.
  rt.Step(engine::kFixedFrame);
  gCalls.clear();
  // Only asks for the reload; the old scene still gets its whole next frame.
  rt.scenes().ReloadActive();
  rt.Step(engine::kFixedFrame);
  // A frame of 1/60 s holds two fixed steps of 1/120 s, hence two rounds of FixedUpdate, each
  // going through all components before the next. The hidden object, not having been woken, gets
  // no OnDestroy.
  const Calls frame{"ball.FixedUpdate", "keeper.FixedUpdate", "ball.FixedUpdate",
                    "keeper.FixedUpdate", "ball.Update", "keeper.Update", "ball.OnGUI",
                    "keeper.OnGUI",
                    // The reload, at the end of the frame: the old scene goes whole, then the
                    // new one wakes.
                    "ball.OnDestroy", "keeper.OnDestroy", "ball.Awake", "ball.OnEnable",
                    "keeper.Awake", "keeper.OnEnable"};
  EXPECT_EQ(gCalls, frame);
  gCalls.clear();
  rt.Step(engine::kFixedFrame);
  EXPECT_EQ(gCalls, (Calls{"ball.Start", "keeper.Start", "ball.FixedUpdate", "keeper.FixedUpdate",
                           "ball.FixedUpdate", "keeper.FixedUpdate", "ball.Update", "keeper.Update",
                           "ball.OnGUI", "keeper.OnGUI"}));
}

// One frame with something for every step of it, against the order the README gives.
TEST_F(SceneLife, OneFrameRunsItsStepsInTheDocumentedOrder) {
  ASSERT_TRUE(rt.scenes().LoadNow("Pitch"));
  engine::GameObject& doomed = rt.scene().CreateObject("doomed");
  doomed.AddComponent<Recorder>();
  engine::GameObject& canvas = rt.scene().CreateObject("canvas");
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& button = rt.scene().CreateObject("button", &canvas.transform());
  auto& rect = button.AddComponent<engine::RectTransform>();
  rect.SetAnchor({0, 0});
  rect.anchoredPosition = {100, 100};
  rect.sizeDelta = {200, 80};
  button.AddComponent<engine::Button>().onClick.AddListener(
      [] { gCalls.push_back("button's click"); });
  const engine::Vec2 press = engine::ScreenCenter(button);
  // Press and release go into separate frames, so that the click falls in the measured one. This
  // Step also uses up the Start calls of everything made so far, leaving "late" as the one to
  // start next.
  rt.input().TouchDown(0, press);
  rt.Step(engine::kFixedFrame);
  gCalls.clear();

  engine::GameObject& late = rt.scene().CreateObject("late");
  late.AddComponent<Recorder>();
  auto& keeper = *rt.scene().Find("keeper")->GetComponent<Recorder>();
  // The delay is shorter than the frame, so the call falls due within it.
  keeper.Invoke([] { gCalls.push_back("keeper's scheduled call"); }, 0.001f);
  // The lambda is called on the spot and the coroutine it returns is handed over. It waits for the
  // next frame before logging, so nothing appears in the check below.
  keeper.StartCoroutine([]() -> engine::Coroutine {
    co_await engine::NextFrame{};
    gCalls.push_back("keeper's sequence");
  }());
  // Moved into the ground: the contact comes with the first physics step.
  rt.scene().Find("ball")->GetComponent<engine::RigidBody>()->SetPosition({0, 0.03f, 0});
  // Both requests are made before the frame but take effect at its end, so at the check below only
  // "late" has logged anything.
  rt.scene().Destroy(doomed);
  rt.scenes().LoadScene("Next");
  EXPECT_EQ(gCalls, (Calls{"late.Awake", "late.OnEnable"}));
  gCalls.clear();
  rt.input().TouchUp(0, press);
  rt.Step(engine::kFixedFrame);
  // "doomed" gets nothing but OnDestroy. "spawned" is made in the first fixed step and misses the
  // second one's FixedUpdate, as it has not started. The contact lasts into the second step
  // without a second OnCollisionEnter, and "next" will start a frame later.
  EXPECT_EQ(gCalls, (Calls{
                        "button's click",
                        "late.Start",
                        // Each fixed step: FixedUpdate, the physics step, its contact events.
                        "ball.FixedUpdate",
                        "keeper.FixedUpdate",
                        "late.FixedUpdate",
                        "ball.OnCollisionEnter",
                        "spawned.Awake",
                        "spawned.OnEnable",
                        "ball.FixedUpdate",
                        "keeper.FixedUpdate",
                        "late.FixedUpdate",
                        // What the fixed steps made starts before Update.
                        "spawned.Start",
                        "ball.Update",
                        "keeper.Update",
                        "late.Update",
                        "spawned.Update",
                        "keeper's scheduled call",
                        "keeper's sequence",
                        "ball.OnGUI",
                        "keeper.OnGUI",
                        "late.OnGUI",
                        "spawned.OnGUI",
                        // Deferred destruction, then the scene load.
                        "doomed.OnDestroy",
                        "ball.OnDestroy",
                        "keeper.OnDestroy",
                        "late.OnDestroy",
                        "spawned.OnDestroy",
                        "next.Awake",
                        "next.OnEnable",
                    }));
}

TEST(OnDestroy, ComesOnceToEachWokenComponent) {
  struct Case {
    const char* what;
    // Takes the optional itself, so that a case can end the runtime by resetting it.
    std::function<void(std::optional<engine::Runtime>&)> act;
    Calls expected;
  };
  const Case cases[] = {
      {"an object destroyed: at the end of the frame, children first",
       [](std::optional<engine::Runtime>& r) {
         r->scene().Destroy(*r->scene().Find("parent"));
         r->Step(engine::kFixedFrame);
       },
       {"child.OnDestroy", "parent.OnDestroy"}},
      {"an object destroyed twice, with its child",
       [](std::optional<engine::Runtime>& r) {
         r->scene().Destroy(*r->scene().Find("parent"));
         // The child is asked for directly and through its parent, and the parent twice; each
         // still hears OnDestroy once, child first. The second frame run below would reveal a late
         // repeat.
         r->scene().Destroy(*r->scene().Find("child"));
         r->scene().Destroy(*r->scene().Find("parent"));
         r->RunFrames(2);
       },
       {"child.OnDestroy", "parent.OnDestroy"}},
      {"the runtime ended: its scene goes in creation order",
       [](std::optional<engine::Runtime>& r) { r.reset(); },
       {"parent.OnDestroy", "child.OnDestroy"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has its own runtime. Where the case did not end it, it ends with the loop body and
    // logs again, which the next round's clear removes.
    std::optional<engine::Runtime> r;
    r.emplace();
    auto& parent = r->scene().CreateObject("parent");
    parent.AddComponent<Recorder>();
    r->scene().CreateObject("child", &parent.transform()).AddComponent<Recorder>();
    // Never shown, so never woken: it hears nothing of its end either.
    auto& hidden = r->scene().CreateObject("hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>();
    r->Step(engine::kFixedFrame);
    gCalls.clear();
    c.act(r);
    EXPECT_EQ(gCalls, c.expected);
  }
}

}  // namespace
