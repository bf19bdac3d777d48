/*
 * Checks that anchors, pivot, position and size resolve to the expected pixels on two screen
 * sizes. A table holds the layouts with their expected rectangles, and the fixture turns a row
 * into an object under a parent, which the tests then measure with ScreenRect or tap. Later tests
 * pick rows by index, so the order of the table matters.
 */
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace ui_test {
namespace {

using engine::Rect;

// Also the reference size: here one reference pixel is one screen pixel. The scale follows the
// height, 1080 / 720 = 1.5 for the wide screen.
constexpr Vec2 kSmall{1280, 720};
constexpr Vec2 kWide{2340, 1080};  // 1.5 pixels per reference pixel, 1560 reference wide

// Position and size are in reference pixels; the two rectangles are the min and max corners in
// screen pixels, with y pointing up.
struct LayoutCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  Rect onSmall, onWide;
};

// The bottom-right row on the wide screen: its pivot corner sits at (1560 - 20, 20), so the box
// spans 1340..1540 by 20..120, and times 1.5 that is 2010..2310 by 30..180. Where the anchors
// stretch, size is added to their span: 1280 - 40 leaves 20..1260.
const LayoutCase kLayouts[] = {
    {"centred",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 100},
     {{590, 310}, {690, 410}},
     {{1095, 465}, {1245, 615}}},
    {"bottom-right corner",
     {1, 0},
     {1, 0},
     {1, 0},
     {-20, 20},
     {200, 100},
     {{1060, 20}, {1260, 120}},
     {{2010, 30}, {2310, 180}}},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {0, 0},
     {-40, -40},
     {{20, 20}, {1260, 700}},
     {{30, 30}, {2310, 1050}}},
    {"top strip",
     {0, 1},
     {1, 1},
     {0.5f, 1},
     {0, 0},
     {0, 80},
     {{0, 640}, {1280, 720}},
     {{0, 960}, {2340, 1080}}},
};

void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_FLOAT_EQ(got.min.x, want.min.x);
  EXPECT_FLOAT_EQ(got.min.y, want.min.y);
  EXPECT_FLOAT_EQ(got.max.x, want.max.x);
  EXPECT_FLOAT_EQ(got.max.y, want.max.y);
}

class LayoutTest : public UiTest {
 protected:
  engine::GameObject& canvas = MakeCanvas();

  // The object is named after the row's `what`, which is how Center finds it later.
  engine::GameObject& Place(const LayoutCase& c, engine::GameObject& parent) {
    engine::GameObject& o = scene.CreateObject(c.what, &parent.transform());
    auto& rt = o.AddComponent<engine::RectTransform>();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.size;
    return o;
  }
};

TEST_F(LayoutTest, AnchorsPlaceElementsOnBothScreens) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.what);
    engine::GameObject& o = Place(c, canvas);
    ExpectRect(engine::ScreenRect(o, kSmall), c.onSmall);
    ExpectRect(engine::ScreenRect(o, kWide), c.onWide);
  }
}

TEST_F(LayoutTest, ChildrenAreLaidOutInsideTheirParent) {
  engine::GameObject& panel = Place(kLayouts[2], canvas);  // stretched with margins
  LayoutCase topLeft{"top-left of panel", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {100, 50}, {}, {}};
  engine::GameObject& child = Place(topLeft, panel);
  // The panel's top-left corner is (20, 700); the offset moves it to (30, 690), and 100 x 50
  // extends right and down from there.
  ExpectRect(engine::ScreenRect(child, kSmall), {{30, 640}, {130, 690}});
  ExpectRect(engine::ScreenRect(child, kWide), {{45, 960}, {195, 1035}});

  // Without a RectTransform an object covers its parent.
  engine::GameObject& plain = scene.CreateObject("plain", &panel.transform());
  ExpectRect(engine::ScreenRect(plain, kWide), {{30, 30}, {2310, 1050}});
}

TEST_F(LayoutTest, ScreenCenterFollowsTheRuntimeScreen) {
  Place(kLayouts[1], canvas);  // bottom-right corner
  // The runtime starts at 1280x720, so this is the middle of 1060..1260 by 20..120.
  EXPECT_EQ(Center("bottom-right corner"), (Vec2{1160, 70}));
  rt.SetScreenSize(kWide);
  EXPECT_EQ(Center("bottom-right corner"), (Vec2{2160, 105}));
}

TEST_F(LayoutTest, TapsLandWhereTheLayoutPutsTheButton) {
  int clicks = 0;
  engine::GameObject& o = Place(kLayouts[1], canvas);
  o.AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
  rt.SetScreenSize(kWide);
  // The row spans 2010..2310 by 30..180 on this screen, so this tap counts and the next one must
  // not.
  Tap({2300, 40});   // inside only on the wide screen
  Tap({1250, 110});  // where it would be at 1280x720
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ui_test
