// Immediate-mode labels: what an OnGUI pass adds is there after the frame, and
// only for as long as it keeps being drawn.
#include <gtest/gtest.h>

#include "engine/immediate_gui.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

// Draws the same label in each OnGUI pass, with values distinct enough that a mixed-up argument
// would show in the test.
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
  // Three passes have each added a label, yet one is expected: a frame's labels replace the last
  // frame's and do not pile up.
  rt.RunFrames(3);
  ASSERT_EQ(rt.gui().labels().size(), 1u);
  const engine::GuiLabelItem& label = rt.gui().labels()[0];
  EXPECT_EQ(label.rect, (engine::GuiRect{10, 20, 300, 40}));
  EXPECT_EQ(label.text, "Over 3");
  EXPECT_EQ(label.fontSize, 24);
  EXPECT_EQ(label.color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(label.alignment, engine::TextAnchor::MiddleCenter);

  // An inactive object gets no OnGUI pass, so after one more frame nothing has redrawn the label
  // and the list is empty.
  o.SetActive(false);
  rt.RunFrames(1);
  EXPECT_TRUE(rt.gui().labels().empty());
}

// One shape of each kind, with different numbers in each place. The two discs differ in the last
// argument: with a width given, the shape is stored as a Ring.
struct Sketch : engine::Behaviour {
  static constexpr const char* kComponentName = "Sketch";
  void OnGUI() {
    engine::GuiLine({1, 2}, {3, 4}, 2, engine::Color::White());
    engine::GuiBox({5, 6, 7, 8}, engine::Color::Black());
    engine::GuiDisc({9, 10}, 11, engine::Color::White());
    engine::GuiDisc({9, 10}, 12, engine::Color::White(), 1.5f);
  }
};

TEST(ImmediateGui, ShapesKeepTheirOrderAndLastOneFrame) {
  using Kind = engine::GuiShapeItem::Kind;
  engine::Runtime rt;
  engine::GameObject& o = rt.scene().CreateObject("Chart");
  o.AddComponent<Sketch>();
  rt.RunFrames(2);
  auto shapes = rt.gui().shapes();
  // Four after two frames, not eight, and in the order they were drawn, which decides what covers
  // what.
  ASSERT_EQ(shapes.size(), 4u);
  EXPECT_EQ(shapes[0].kind, Kind::Line);
  // For a line, b is its end point, here {3, 4}.
  EXPECT_EQ(shapes[0].b.y, 4);
  EXPECT_EQ(shapes[1].kind, Kind::Box);
  EXPECT_EQ(shapes[1].b.x, 7) << "a box's b is its size";
  EXPECT_EQ(shapes[2].kind, Kind::Disc);
  EXPECT_EQ(shapes[2].b.x, 11) << "a disc's b.x is its radius";
  EXPECT_EQ(shapes[3].kind, Kind::Ring);
  EXPECT_EQ(shapes[3].width, 1.5f);
  o.SetActive(false);
  rt.RunFrames(1);
  EXPECT_TRUE(rt.gui().shapes().empty());
}

}  // namespace
