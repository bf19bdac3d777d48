// The stroke thresholds are set from scene files.
#include <gtest/gtest.h>

#include "batting/batting_components.h"
#include "batting/swipe_manager.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"

namespace {

TEST(SwipeScene, ThresholdsComeFromTheFile) {
  engine::Runtime rt;
  RegisterBattingComponents(rt.registry());
  const char* text = R"(
[[object]]
name = "Input"
  [object.SwipeManager]
  minSwipeLength = 60
  longPressDuration = 0.8
)";
  engine::LoadResult r = engine::BuildSceneFromText(rt.scene(), text, "t.toml", rt.registry());
  ASSERT_TRUE(r) << r.error;
  rt.scene().EndBuild();
  auto* m = rt.scene().FindObjectOfType<SwipeManager>();
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->minSwipeLength, 60);
  EXPECT_FLOAT_EQ(m->longPressDuration, 0.8f);
}

TEST(SwipeScene, DefaultsWhenTheFileSaysNothing) {
  SwipeManager m;
  EXPECT_FLOAT_EQ(m.minSwipeLength, 100);
  EXPECT_FLOAT_EQ(m.longPressDuration, 0.5f);
}

}  // namespace
