// The bots' finger on a small interface built in code: taps click what is
// on top, drags reach panels with exactly the movement asked for.
#include "app/bots/finger.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/bots/screen_view.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using engine::Vec2;

// Keeps the number of drags begun, where the latest began and where the pointer was last dragged
// to. The movement is read as last minus beganAt, so it doesn't depend on where the press landed.
struct DragRecorder : engine::Behaviour {
  static constexpr const char* kComponentName = "DragRecorder";
  int begins = 0;
  Vec2 beganAt;
  Vec2 last;
  void OnBeginDrag(const engine::PointerEvent& e) {
    ++begins;
    beganAt = e.position;
  }
  void OnDrag(const engine::PointerEvent& e) { last = e.position; }
};

class FingerTest : public ::testing::Test {
 protected:
  FingerTest() {
    engine::GameObject& canvas = rt.scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& panel = Box("Panel", canvas, {640, 360}, {800, 500});
    panel.AddComponent<engine::Image>();
    drags = &panel.AddComponent<DragRecorder>();
    engine::GameObject& button = Box("Button", canvas, {200, 100}, {200, 100});
    button.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
    // The label covers its whole button, so a tap on the button is also a tap on its label, and
    // the click must still be counted.
    engine::GameObject& label = Box("Label", button, {100, 50}, {200, 100});
    label.AddComponent<engine::Text>().text = "GO";
    // A button under an image drawn after it.
    Box("Buried", canvas, {1100, 650}, {100, 60}).AddComponent<engine::Button>();
    // Spans 1030 to 1170 by 600 to 700 around the button's 1050 to 1150 by 620 to 680, so no point
    // of Buried is left free.
    Box("Cover", canvas, {1100, 650}, {140, 100}).AddComponent<engine::Image>();
    Box("Hidden", canvas, {1000, 100}, {100, 100}).SetActive(false);
  }

  // Anchored at the parent's corner, so center counts from there: the label's {100, 50} is the
  // middle of its 200 by 100 button.
  engine::GameObject& Box(const char* name, engine::GameObject& parent, Vec2 center, Vec2 size) {
    engine::GameObject& o = rt.scene().CreateObject(name, &parent.transform());
    auto& r = o.AddComponent<engine::RectTransform>();
    r.SetAnchor({0, 0});
    r.anchoredPosition = center;
    r.sizeDelta = size;
    return o;
  }

  // Feeds the input before each step, so every frame runs on the finger's newest state. The loop
  // tests busy() last, and one more frame then runs with nothing new fed.
  void Play() {
    do {
      finger.Feed(rt.input());
      rt.Step(engine::kFixedFrame);
    } while (finger.busy());
    rt.Step(engine::kFixedFrame);
  }

  engine::Runtime rt;
  bots::Finger finger;
  DragRecorder* drags = nullptr;
  int clicks = 0;
};

TEST_F(FingerTest, ATapClicksTheButtonUnderIt) {
  std::optional<Vec2> at = bots::TapPoint(rt, "Button");
  ASSERT_TRUE(at);
  finger.Tap(*at);
  EXPECT_TRUE(finger.busy());
  Play();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(drags->begins, 0);
}

TEST_F(FingerTest, ADragReachesThePanelWithTheMovementAskedFor) {
  for (Vec2 delta : {Vec2{0, -220}, Vec2{150, 40}, Vec2{-3, 0}}) {
    // The three drags share one panel, so the count starts again for each; beganAt and last are
    // overwritten by the next drag.
    drags->begins = 0;
    std::optional<Vec2> at = bots::TapPoint(rt, "Panel");
    ASSERT_TRUE(at);
    finger.Drag(*at, delta, 4);
    Play();
    EXPECT_EQ(drags->begins, 1);
    EXPECT_NEAR(drags->last.x - drags->beganAt.x, delta.x, 1e-3f);
    EXPECT_NEAR(drags->last.y - drags->beganAt.y, delta.y, 1e-3f);
    EXPECT_EQ(clicks, 0);
  }
}

TEST_F(FingerTest, OnlyControlsOnScreenAndUncoveredCanBeReached) {
  EXPECT_TRUE(bots::TapPoint(rt, "Button"));
  EXPECT_FALSE(bots::TapPoint(rt, "Hidden"));
  EXPECT_FALSE(bots::TapPoint(rt, "Nowhere"));
  EXPECT_FALSE(bots::TapPoint(rt, "Buried"));
  // Being covered stops a tap but doesn't make a control count as hidden; being inactive does
  // both.
  EXPECT_TRUE(bots::Shown(rt, "Buried"));
  EXPECT_FALSE(bots::Shown(rt, "Hidden"));
  EXPECT_EQ(bots::TextOf(rt, "Label"), "GO");
  EXPECT_EQ(bots::TextOf(rt, "Panel"), "");
}

}  // namespace
