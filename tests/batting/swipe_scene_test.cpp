// The batting components as scene files name them.
#include <gtest/gtest.h>

#include "batting/batsman.h"
#include "batting/batting_components.h"
#include "batting/input_controller.h"
#include "batting/input_helper.h"
#include "batting/swipe_manager.h"
#include "engine/animator.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"
#include "match/class_wide_state.h"

namespace {

// Builds small scenes from text to check that the batting components can be created by name, take
// their fields from the file and work together. The components must be registered before a scene
// is loaded, and class-wide state is reset first so that no test inherits it. One test skips the
// text and copies an object at run time instead.
class BattingScene : public ::testing::Test {
 protected:
  BattingScene() {
    ResetClassWideState();
    RegisterBattingComponents(rt.registry());
  }
  void Load(const char* text) {
    engine::LoadResult r = engine::BuildSceneFromText(rt.scene(), text, "t.toml", rt.registry());
    // A failed load stops here with the loader's message, before EndBuild. The assertion leaves
    // Load alone, so callers still check the objects they look up.
    ASSERT_TRUE(r) << r.error;
    rt.scene().EndBuild();
  }
  engine::Runtime rt;
};

TEST_F(BattingScene, ThresholdsComeFromTheFile) {
  Load(R"(
[[object]]
name = "Input"
  [object.SwipeManager]
  minSwipeLength = 60
  longPressDuration = 0.8
)");
  auto* m = rt.scene().FindObjectOfType<SwipeManager>();
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->minSwipeLength, 60);
  EXPECT_FLOAT_EQ(m->longPressDuration, 0.8f);
}

TEST_F(BattingScene, DefaultsWhenTheFileSaysNothing) {
  Load(R"(
[[object]]
name = "Input"
  [object.SwipeManager]
)");
  auto* m = rt.scene().FindObjectOfType<SwipeManager>();
  ASSERT_NE(m, nullptr);
  // These defaults are what other stroke tests rely on when they set no thresholds.
  EXPECT_FLOAT_EQ(m->minSwipeLength, 100);
  EXPECT_FLOAT_EQ(m->longPressDuration, 0.5f);
}

TEST_F(BattingScene, StrokeFromAFileBuiltSceneReachesTheBatsman) {
  Load(R"(
[[object]]
name = "Striker"
  [object.Animator]
  states = ["StraightDrive_01"]
  parameters = ["Up", "UpRight", "Right", "DownRight", "DownLeft", "Left", "UpLeft"]
  [object.Batsman]

[[object]]
name = "Input"
  [object.SwipeManager]
  [object.InputController]
  batsman = "Striker"
)");
  // The controller needs this step to start listening before the stroke begins.
  rt.Step(1.0f / 60);
  auto* animator = rt.scene().FindObjectOfType<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  rt.input().TouchDown(0, {300, 300});
  rt.Step(1.0f / 60);
  // Released 200 px above the start with no move in between, so the release position alone must be
  // enough for the stroke.
  rt.input().TouchUp(0, {300, 500});
  rt.Step(1.0f / 60);
  ASSERT_FALSE(animator->history().empty());
  EXPECT_EQ(animator->history().back().name, "Up");
  EXPECT_TRUE(animator->IsTriggerSet("Up"));
}

// A copied manager must not carry listeners that point at the original's neighbours.
TEST_F(BattingScene, CopiedManagerKeepsThresholdsButNoListeners) {
  engine::GameObject& o = rt.scene().CreateObject("Input");
  SwipeManager& m = o.AddComponent<SwipeManager>();
  m.minSwipeLength = 42;
  o.AddComponent<InputController>();
  rt.Step(1.0f / 60);
  // Shows that the original does have a listener; without this, the zero below would prove
  // nothing.
  ASSERT_EQ(m.onSwipe.size(), 1u);

  engine::GameObject& copy = rt.scene().Instantiate(o, {}, {});
  SwipeManager* c = copy.GetComponent<SwipeManager>();
  ASSERT_NE(c, nullptr);
  // 42 differs from the default of 100, so the value must have come from the original.
  EXPECT_FLOAT_EQ(c->minSwipeLength, 42);
  EXPECT_EQ(c->onSwipe.size(), 0u);
  EXPECT_EQ(c->onLongPress.size(), 0u);
}

}  // namespace
