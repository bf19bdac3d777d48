// Immediate-mode labels: what an OnGUI pass adds is there after the frame, and
// only for as long as it keeps being drawn.
#include <gtest/gtest.h>

#include "engine/immediate_gui.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

struct Caption : engine::Behaviour {
  static constexpr const char* kComponentName = "Caption";
  void OnGUI() {
    engine::GuiLabel({10, 20, 300, 40}, "Over 3", 24, {1, 0, 0, 1},
                     engine::TextAnchor::MiddleCenter);
  }
};

TEST(ImmediateGui, LabelsLastOneFrameAndKeepWhatTheCallerGave) {
  engine::Runtime rt;
  engine::GameObject& o = rt.scene().CreateObject("Hud");
  o.AddComponent<Caption>();
  rt.RunFrames(3);
  ASSERT_EQ(rt.gui().labels().size(), 1u);
  const engine::GuiLabelItem& label = rt.gui().labels()[0];
  EXPECT_EQ(label.rect, (engine::GuiRect{10, 20, 300, 40}));
  EXPECT_EQ(label.text, "Over 3");
  EXPECT_EQ(label.fontSize, 24);
  EXPECT_EQ(label.color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(label.alignment, engine::TextAnchor::MiddleCenter);

  o.SetActive(false);
  rt.RunFrames(1);
  EXPECT_TRUE(rt.gui().labels().empty());
}

}  // namespace
