/*
 * Moves a pointer across a card inside a panel and records the drag hooks that arrive. A press
 * lands on the card, the raycast target, and the drag goes to the nearest enabled handler from
 * there upwards, here mostly the panel. Nothing is reported until the pointer has moved beyond a
 * threshold; then come one begin and a drag for each movement. The tests also check pixels against
 * points, the mouse, the choice of handler, and that a drag started on a button does not click it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/pointer_event.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Records its drag hooks in the order they arrive.
struct DragRecorder : engine::Behaviour {
  static constexpr const char* kComponentName = "DragRecorder";
  // Holds both kinds of call in one list, so a test can check their order as well as their number.
  std::vector<std::string> calls;
  // Copies of the events, so positions and deltas can be checked after the pointer has moved on.
  std::vector<engine::PointerEvent> drags;
  engine::PointerEvent begin;

  void OnBeginDrag(const engine::PointerEvent& e) {
    calls.push_back("begin");
    begin = e;
  }
  void OnDrag(const engine::PointerEvent& e) {
    calls.push_back("drag");
    drags.push_back(e);
  }
};

// A scrolling panel holding a card; the card is the raycast target.
class DragTest : public UiTest {
 protected:
  engine::GameObject& canvas = MakeCanvas();
  engine::GameObject& panel = MakeBox("Panel", canvas, {640, 360}, {600, 400});
  // The middle of the 600 by 400 panel, which puts the card's centre at (640, 360) on the screen,
  // where many of the tests press.
  engine::GameObject& card = MakeBox("Card", panel, {300, 200}, {200, 100});
  DragRecorder& recorder = panel.AddComponent<DragRecorder>();

  // Only the card gets an image. The panel with the recorder is reached through its child, not by
  // being hit itself.
  void SetUp() override { card.AddComponent<engine::Image>(); }
};

TEST_F(DragTest, ParentGetsBeginOnceThenEveryMovementInPixels) {
  const Vec2 start{640, 360};
  Down(start);
  MoveTo(start + Vec2{3, 0});  // within the threshold: still a press
  EXPECT_TRUE(recorder.calls.empty());
  // The first movement beyond the threshold brings both the begin and the first drag.
  MoveTo(start + Vec2{20, 0});
  MoveTo(start + Vec2{20, 0});  // no movement, no call
  MoveTo(start + Vec2{50, -10});
  Up(start + Vec2{50, -10});
  // Moving after the release must add nothing to the calls.
  MoveTo(start);
  rt.RunFrames(2);

  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "drag", "drag"}));
  // The begin event carries the point where the threshold was passed; the place of the press is
  // kept apart in pressPosition.
  EXPECT_EQ(recorder.begin.position, (start + Vec2{20, 0}));
  EXPECT_EQ(recorder.begin.pressPosition, start);
  ASSERT_EQ(recorder.drags.size(), 2u);
  EXPECT_EQ(recorder.drags[1].position, (start + Vec2{50, -10}));
  // Measured from the previous drag and not from the press: 50 - 20 = 30 across, -10 - 0 = -10
  // down.
  EXPECT_EQ(recorder.drags[1].delta, (Vec2{30, -10}));
  EXPECT_EQ(recorder.drags[1].pointerId, 0);
}

TEST_F(DragTest, ThresholdScalesWithTheScreen) {
  rt.SetScreenSize({2340, 1080});  // 7.5 pixels
  // Looked up after the size change, since the card's place on the screen depends on it.
  const Vec2 start = Center("Card");
  Down(start);
  MoveTo(start + Vec2{0, 6});
  EXPECT_TRUE(recorder.calls.empty());
  MoveTo(start + Vec2{0, 9});
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "drag"}));
  EXPECT_EQ(recorder.begin.position, (start + Vec2{0, 9}));
}

// On a dense screen the pointer comes in points: the press finds what lies under
// point x pixelsPerPoint, the threshold stays in pixels, hooks are told points.
TEST_F(DragTest, DensePointsHitThePixelsUnderThemAndDragInPoints) {
  rt.input().pixelsPerPoint = 2;
  const Vec2 start = Center("Card") / 2;
  Down(start);
  MoveTo(start + Vec2{0, 2});  // 4 pixels: within the threshold
  EXPECT_TRUE(recorder.calls.empty());
  // 3 points are 6 pixels, which passes the threshold that 4 pixels did not.
  MoveTo(start + Vec2{0, 3});
  MoveTo(start + Vec2{10, 3});
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "drag", "drag"}));
  EXPECT_EQ(recorder.begin.pressPosition, start);
  ASSERT_EQ(recorder.drags.size(), 2u);
  // The pointer moved 10 points, or 20 pixels; the hook is told 10.
  EXPECT_EQ(recorder.drags[1].delta, (Vec2{10, 0}));

  // The card's centre taken as points lies off the card, on the bare canvas.
  Up(start + Vec2{10, 3});
  recorder.calls.clear();
  Down(Center("Card"));
  MoveTo(Center("Card") + Vec2{40, 0});
  EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(DragTest, MouseDragsLikeAFinger) {
  pointer = Pointer::Mouse;
  Down({640, 360});
  MoveTo({700, 360});
  Up({700, 360});
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "drag"}));
  // Mouse events have their own pointer id, where the finger in the first test reports 0.
  EXPECT_EQ(recorder.begin.pointerId, engine::kMousePointerId);
}

TEST_F(DragTest, NoDragWhenPressedOutsideTheInterface) {
  Down({50, 50});
  // Ends on the card, but the press decides: it hit nothing, so no drag can start later.
  MoveTo({640, 360});
  EXPECT_TRUE(recorder.calls.empty());
}

// The nearest enabled handler up from what was pressed takes the drag.
TEST(DragHandlerTest, NearestEnabledHandlerInTheChainTakesTheDrag) {
  // One row: which objects carry a recorder, whether the card's is disabled, and the name of the
  // one that should get the calls.
  struct Case {
    const char* what;
    bool onCard, onPanel, onCanvas, cardDisabled;
    const char* expected;
  };
  const Case cases[] = {
      {"on the pressed object itself", true, true, true, false, "Card"},
      {"on its parent", false, true, true, false, "Panel"},
      {"further up", false, false, true, false, "Canvas"},
      {"a disabled handler is passed over", true, true, false, true, "Panel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiWorld ui;
    engine::GameObject& canvas = ui.MakeCanvas();
    engine::GameObject& panel = ui.MakeBox("Panel", canvas, {640, 360}, {600, 400});
    engine::GameObject& card = ui.MakeBox("Card", panel, {300, 200}, {200, 100});
    card.AddComponent<engine::Image>();
    std::vector<std::pair<const char*, DragRecorder*>> handlers;
    if (c.onCard) handlers.emplace_back("Card", &card.AddComponent<DragRecorder>());
    if (c.onPanel) handlers.emplace_back("Panel", &panel.AddComponent<DragRecorder>());
    if (c.onCanvas) handlers.emplace_back("Canvas", &canvas.AddComponent<DragRecorder>());
    // Needs a row with onCard set as well, otherwise the card has no recorder to disable.
    if (c.cardDisabled) card.GetComponent<DragRecorder>()->enabled = false;

    ui.Down({640, 360});
    ui.MoveTo({700, 360});
    for (auto& [name, r] : handlers) {
      // Checks every handler both ways: the expected one must have calls and all the others must
      // have none.
      EXPECT_EQ(r->calls.empty(), std::string(name) != c.expected) << name;
    }
  }
}

TEST_F(DragTest, DragStartedOnAButtonScrollsInsteadOfClicking) {
  int clicks = 0;
  MakeButton("Item", card, {100, 50}, clicks, {100, 40});
  // A tap without movement clicks and starts no drag, the counterpart to what follows.
  Tap(Center("Item"));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(recorder.calls.empty());

  Down(Center("Item"));
  MoveTo(Center("Item") + Vec2{0, 30});
  // The release is back over the button, which would click had no drag begun. The way back is a
  // movement too and brings the second drag call.
  Up(Center("Item"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"begin", "drag", "drag"}));
}

TEST_F(DragTest, HidingTheHandlerMidDragStopsTheCalls) {
  Down({640, 360});
  MoveTo({700, 360});
  panel.SetActive(false);
  MoveTo({760, 360});
  // The begin and the drag of the first movement; the movement after hiding adds none.
  EXPECT_EQ(recorder.calls.size(), 2u);
}

}  // namespace
}  // namespace ui_test
