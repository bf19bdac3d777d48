/*
 * Presses buttons through simulated touch or mouse input and counts their clicks. A press is bound
 * to the button under it, and the click comes only if the release is over that same button. The
 * tests vary one part of this at a time: where the pointer travels, whether the button survives,
 * whether it is hidden or disabled, and what lies on top. Each button is made with a reference to
 * a counter, which the test compares after its taps. Table-driven tests that alter the scene build
 * a new world for each row.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// Both devices go through the same steps in the tap test, since a click must not depend on which
// one was used.
const Pointer kPointers[] = {Pointer::Touch, Pointer::Mouse};

class ButtonTest : public UiTest {
 protected:
  // The order of these members matters: the button is created inside canvas and bound to clicks,
  // so both must be initialised before it.
  engine::GameObject& canvas = MakeCanvas();
  int clicks = 0;
  engine::Button& play = MakeButton("Play", canvas, {640, 360}, clicks);
};

TEST_F(ButtonTest, TapClicksOnceWithFingerOrMouse) {
  for (Pointer p : kPointers) {
    SCOPED_TRACE(Name(p));
    // Selects the device that Down and Up simulate from here on.
    pointer = p;
    clicks = 0;
    Down(Center("Play"));
    EXPECT_EQ(clicks, 0) << "a press alone does not click";
    EXPECT_TRUE(rt.ui().IsPointerOverUi());
    Up(Center("Play"));
    rt.RunFrames(3);
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(ButtonTest, PressAndReleaseWithinOneFrameStillClicks) {
  // Both events go straight to the input with no frame run between them. Looking only at whether
  // the finger is down when a frame runs would miss this tap.
  rt.input().TouchDown(0, Center("Play"));
  rt.input().TouchUp(0, Center("Play"));
  rt.RunFrames(2);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleaseMustBeOverThePressedButton) {
  int otherClicks = 0;
  MakeButton("Other", canvas, {200, 100}, otherClicks);
  const Vec2 play = Center("Play"), other = Center("Other"), empty{1200, 700};
  // One row of the table: the route of the pointer and the clicks each button should have counted
  // by its end.
  struct Path {
    const char* what;
    std::vector<Vec2> points;  // down at the first, up at the last
    int playClicks, otherClicks;
  };
  const Path paths[] = {
      {"press on one, release on another", {play, other}, 0, 0},
      {"press on empty space, release on a button", {empty, play}, 0, 0},
      {"press on a button, release off it", {play, empty}, 0, 0},
      {"wander off and come back", {play, other, play}, 1, 0},
      {"slide within the button", {play, play + Vec2{40, 10}}, 1, 0},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.what);
    clicks = otherClicks = 0;
    Down(path.points.front());
    // Visits only the points between the first and the last. A route of two points has none, so
    // the pointer is released at the far point without an earlier move there.
    for (size_t i = 1; i + 1 < path.points.size(); ++i) MoveTo(path.points[i]);
    Up(path.points.back());
    EXPECT_EQ(clicks, path.playClicks);
    EXPECT_EQ(otherClicks, path.otherClicks);
  }
}

TEST(ButtonLifetimeTest, APressedButtonGoneBeforeTheReleaseClicksNothing) {
  struct Case {
    const char* what;
    bool remake;         // another button made in its place while the finger is down
    int earlierObjects;  // objects made before it, so it is not first in the scene
  };
  const Case cases[] = {
      {"destroyed", false, 0},
      {"destroyed, with objects made before it", false, 5},
      {"destroyed and another made in its place", true, 0},
      {"destroyed and remade, with objects made before it", true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each row, so the number of objects made before the button is exactly what
    // the row asks for.
    UiWorld w;
    for (int i = 0; i < c.earlierObjects; ++i) w.scene.CreateObject("Earlier");
    engine::GameObject& canvas = w.MakeCanvas();
    int clicks = 0, newClicks = 0;
    engine::Button& play = w.MakeButton("Play", canvas, {640, 360}, clicks);
    // Kept as a point, because after the destruction there may be no Play left to look up.
    const Vec2 at = w.Center("Play");
    w.Down(at);
    w.scene.Destroy(play.gameObject());
    // Lets the destruction take effect while the finger is still down; the reference play must not
    // be used after this.
    w.rt.RunFrames(1);
    // Same name, same place. The release must still not count, so the press has to be tied to the
    // particular button and not to its name or position.
    if (c.remake) w.MakeButton("Play", canvas, {640, 360}, newClicks);
    w.Up(at);
    w.rt.RunFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(newClicks, 0) << "the press was on the one destroyed";
    // A new tap still clicks whatever is there.
    w.Tap(at);
    w.rt.RunFrames(2);
    // With no button remade the tap lands on the bare canvas and the count stays 0.
    EXPECT_EQ(newClicks, c.remake ? 1 : 0);
  }
}

TEST_F(ButtonTest, CancelledTouchDoesNotClick) {
  Down(Center("Play"));
  // Ends the touch without a release, so no click may follow even though the finger never left the
  // button.
  rt.input().TouchCancel(0);
  rt.RunFrames(2);
  EXPECT_EQ(clicks, 0);
  Tap(Center("Play"));
  EXPECT_EQ(clicks, 1) << "the next tap is followed again";
}

TEST_F(ButtonTest, NonInteractableButtonIgnoresTapsAndPress) {
  play.interactable = false;
  Tap(Center("Play"));
  // Calling Press from code obeys interactable just as a tap does.
  play.Press();
  EXPECT_EQ(clicks, 0);
  play.interactable = true;
  play.Press();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, EmptySpaceIsNotInterface) {
  Down({20, 20});
  EXPECT_FALSE(rt.ui().IsPointerOverUi());
  EXPECT_EQ(rt.ui().Raycast({20, 20}), nullptr);
}

// "Below" sits under "Above" (a later object, in its own panel): what is
// hidden neither clicks nor stops the tap from reaching what lies beneath.
TEST(ButtonHidingTest, HiddenButtonsNeitherClickNorBlock) {
  // One row: how something is hidden, and which of the two overlapping buttons should then get the
  // tap.
  struct Case {
    const char* what;
    std::function<void(engine::GameObject& panel, engine::Button& above)> hide;
    int aboveClicks, belowClicks;
  };
  // The first row is the control: with nothing hidden, Above takes the tap and Below gets none.
  // Each other row must swap the two counts.
  const Case cases[] = {
      {"nothing hidden", [](auto&, auto&) {}, 1, 0},
      {"button hidden", [](auto&, engine::Button& b) { b.gameObject().SetActive(false); }, 0, 1},
      {"parent hidden", [](engine::GameObject& p, auto&) { p.SetActive(false); }, 0, 1},
      {"button disabled", [](auto&, engine::Button& b) { b.enabled = false; }, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiWorld ui;
    engine::GameObject& canvas = ui.MakeCanvas();
    int above = 0, below = 0;
    ui.MakeButton("Below", canvas, {640, 360}, below);
    // Created after Below under the same canvas, which puts the panel and its button on top.
    engine::GameObject& panel = ui.scene.CreateObject("Panel", &canvas.transform());
    engine::Button& b = ui.MakeButton("Above", panel, {640, 360}, above);
    c.hide(panel, b);
    ui.Tap({640, 360});
    EXPECT_EQ(above, c.aboveClicks);
    EXPECT_EQ(below, c.belowClicks);
  }
}

TEST_F(ButtonTest, HiddenCanvasOrDisabledCanvasIsSkipped) {
  // Two ways to switch a canvas off, one by its component and one by its object. A single check at
  // the end covers both taps.
  canvas.GetComponent<engine::Canvas>()->enabled = false;
  Tap(Center("Play"));
  canvas.GetComponent<engine::Canvas>()->enabled = true;
  canvas.SetActive(false);
  Tap({640, 360});
  EXPECT_EQ(clicks, 0);
}

// A disabled canvas inside another is not drawn, so it must not catch taps either: the
// button beneath it gets them.
TEST_F(ButtonTest, DisabledNestedCanvasIsSkipped) {
  engine::GameObject& inner = scene.CreateObject("Inner", &canvas.transform());
  inner.AddComponent<engine::Canvas>().enabled = false;
  int hidden = 0;
  // As a later object at the same point it would lie over Play, so the tap reaches Play only if
  // the whole inner canvas is passed over.
  MakeButton("Hidden", inner, {640, 360}, hidden);
  Tap({640, 360});
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(clicks, 1);
}

class StackingTest : public UiTest {
 protected:
  int first = 0, second = 0;
};

TEST_F(StackingTest, LaterSiblingIsOnTop) {
  engine::GameObject& c = MakeCanvas();
  MakeButton("First", c, {640, 360}, first);
  MakeButton("Second", c, {660, 360}, second);
  // Lies 10 units from either centre, so both buttons are under the tap and only their order
  // decides.
  Tap({650, 360});
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
}

TEST_F(StackingTest, ChildIsOverItsParent) {
  engine::GameObject& c = MakeCanvas();
  engine::Button& parent = MakeButton("Parent", c, {640, 360}, first, {400, 400});
  // The child's position counts from the parent's corner: (200, 200) in a 400 by 400 box is its
  // middle, the same screen point as the parent's centre at (640, 360).
  MakeButton("Child", parent.gameObject(), {200, 200}, second, {50, 50});
  Tap({640, 360});
  EXPECT_EQ(second, 1);
  // The parent spans 440 to 840 across and 160 to 560 down, so this point is on it, while the 50
  // by 50 child is far off.
  Tap({500, 300});  // on the parent, away from the child
  EXPECT_EQ(first, 1);
}

TEST_F(StackingTest, HigherSortingOrderWinsWhateverTheCreationOrder) {
  // Made first on purpose: by creation order alone the other canvas would be on top.
  engine::GameObject& top = MakeCanvas("Top", 5);
  engine::GameObject& bottom = MakeCanvas("Bottom", 0);
  MakeButton("OnTop", top, {640, 360}, first);
  MakeButton("Beneath", bottom, {640, 360}, second);
  Tap({640, 360});
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(StackingTest, PanelsBlockButLabelsLetThrough) {
  engine::GameObject& c = MakeCanvas();
  MakeButton("Button", c, {640, 360}, first);
  // Covers the button's centre as a later sibling, yet as plain text it is left out of the hit
  // search.
  MakeBox("Label", c, {640, 360}, {300, 100}).AddComponent<engine::Text>().text = "Bowl";
  Tap({640, 360});
  EXPECT_EQ(first, 1) << "text is no raycast target by default";

  engine::Image& cover = MakeBox("Cover", c, {640, 360}, {300, 100}).AddComponent<engine::Image>();
  Tap({640, 360});
  EXPECT_EQ(first, 1) << "an image on top takes the tap";
  // The image is still there and enabled; it merely stops taking part in the hit search, so the
  // button below gets its second click.
  cover.raycastTarget = false;
  Tap({640, 360});
  EXPECT_EQ(first, 2);
}

TEST_F(StackingTest, TapOnAButtonsLabelClicksTheButton) {
  engine::GameObject& c = MakeCanvas();
  engine::Button& b = MakeButton("Button", c, {640, 360}, first);
  MakeBox("Label", b.gameObject(), {100, 40}, {150, 40})
      .AddComponent<engine::Text>()
      .raycastTarget = true;
  Tap({640, 360});
  EXPECT_EQ(first, 1);
}

}  // namespace
}  // namespace ui_test
