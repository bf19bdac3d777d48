// The pitch marker dragged on its panel: scaled finger movement from the
// drag's start, the pitch rectangle, and the freeze while the ball flies.
#include <gtest/gtest.h>

#include <ostream>

#include "ball/ball_controller.h"
#include "bowling/marker_dragger.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"
#include "engine/ui/pointer_event.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A full-screen drag panel; the scene's scale of 1 unit per pixel must be ignored.
const char* kBowlingPanel = R"toml(
[[object]]
name = "Marker"
position = [0, 0.02, 12]
[[object]]
name = "BallingCanvas"
  [object.Canvas]
[[object]]
name = "MarkerPanel"
parent = "BallingCanvas"
  [object.RectTransform]
  anchorMin = [0, 0]
  anchorMax = [1, 1]
  size = [0, 0]
  [object.Image]
  [object.MarkerDraggerScript]
  marker = "Marker"
  boundaryPointX = 8
  minBoundaryPointZ = 5
  maxBoundaryPointZ = 17
  scaleDownDragBy = 1
)toml";

// Repeats the Marker's position from the panel text above, so the two must change together; the
// positions expected below are measured from it.
constexpr Vec3 kMarkerStart{0, 0.02f, 12};

class MarkerDrag : public ::testing::Test {
 protected:
  MarkerDrag() {
    rt.registry().Register<MarkerDraggerScript>();
    engine::LoadResult r =
        engine::BuildSceneFromText(rt.scene(), kBowlingPanel, "bowling.toml", rt.registry());
    EXPECT_TRUE(r) << r.error;
    rt.scene().EndBuild();
    marker = rt.scene().Find("Marker");
    dragger = rt.scene().Find("MarkerPanel")->GetComponent<MarkerDraggerScript>();
    ball = &rt.scene().CreateObject("CricketBall").AddComponent<BallControllerScript>();
  }

  Vec3 MarkerAt() const { return marker->transform().position(); }

  // Through the hooks, as the event system calls them.
  void Begin(Vec2 p) {
    engine::PointerEvent e;
    e.position = e.pressPosition = p;
    dragger->OnBeginDrag(e);
  }
  void DragTo(Vec2 p) {
    engine::PointerEvent e;
    // Carries only the current position, so the movement has to be measured from the start that
    // OnBeginDrag was given.
    e.position = p;
    dragger->OnDrag(e);
  }

  // Through a real finger on the panel.
  void FingerDown(Vec2 p) {
    // Each finger helper runs one frame after its touch, so the panel has handled this one before
    // the next arrives.
    rt.input().TouchDown(0, p);
    rt.Step(engine::kFixedFrame);
  }
  void FingerTo(Vec2 p) {
    rt.input().TouchMove(0, p);
    rt.Step(engine::kFixedFrame);
  }
  void FingerUp(Vec2 p) {
    rt.input().TouchUp(0, p);
    rt.Step(engine::kFixedFrame);
  }

  engine::Runtime rt;
  engine::GameObject* marker = nullptr;
  MarkerDraggerScript* dragger = nullptr;
  BallControllerScript* ball = nullptr;
};

TEST_F(MarkerDrag, CreationLimitsInputToOneFingerAndFixesTheScale) {
  EXPECT_FALSE(rt.input().multiTouchEnabled);
  // The panel text asks for 1, yet the component holds 0.05 once it exists; the distances expected
  // below rest on that figure.
  EXPECT_EQ(dragger->scaleDownDragBy, 0.05f);
}

TEST_F(MarkerDrag, FingerOnThePanelMovesTheMarkerAcrossAndAlongThePitch) {
  const Vec2 press{640, 360};
  FingerDown(press);
  FingerTo(press + Vec2{10, 0});  // past the drag threshold: the drag starts here
  EXPECT_EQ(MarkerAt(), kMarkerStart);
  // The drag's start is where the threshold was passed, not the press: 110 - 10 = 100 pixels,
  // times 0.05, is 5 units across.
  FingerTo(press + Vec2{110, 0});
  EXPECT_EQ(MarkerAt(), (Vec3{5, kMarkerStart.y, 12}));
  FingerTo(press + Vec2{110, 60});  // up the screen: a fuller length
  EXPECT_EQ(MarkerAt(), (Vec3{5, kMarkerStart.y, 15}));
  FingerUp(press + Vec2{110, 60});

  // The next drag starts from where the marker was left.
  FingerDown(press);
  FingerTo(press + Vec2{-10, 0});
  // Counted from the new start at -10: -40 and -20 pixels give -2 and -1 units, so 5 becomes 3 and
  // 15 becomes 14.
  FingerTo(press + Vec2{-50, -20});
  EXPECT_EQ(MarkerAt(), (Vec3{3, kMarkerStart.y, 14}));
  FingerUp(press + Vec2{-50, -20});
}

TEST_F(MarkerDrag, FingerIsIgnoredWhileTheBallIsInFlight) {
  ball->isBallThrown = true;
  const Vec2 press{640, 360};
  FingerDown(press);
  FingerTo(press + Vec2{10, 0});
  FingerTo(press + Vec2{200, 100});
  FingerUp(press + Vec2{200, 100});
  EXPECT_EQ(MarkerAt(), kMarkerStart);
}

struct DragCase {
  const char* what;
  Vec2 moved;
  Vec3 marker;
};

// gtest finds this through the argument's namespace and prints the case's words instead of its raw
// bytes, so it must stay beside DragCase.
void PrintTo(const DragCase& c, std::ostream* os) {
  *os << c.what;
}

class MarkerDragCases : public MarkerDrag, public ::testing::WithParamInterface<DragCase> {};

TEST_P(MarkerDragCases, MovementScaledFromTheDragStartAndClampedToThePitch) {
  const Vec2 start{300, 200};
  Begin(start);
  // An earlier move must leave no trace: adding each offset to the marker's current place would
  // give 5.35 instead of 5 in the first case.
  DragTo(start + Vec2{7, 3});
  DragTo(start + GetParam().moved);
  EXPECT_EQ(MarkerAt(), GetParam().marker);
}

// The two axes are clamped separately: 1000 pixels right give 50, held at 8, and 400 up give 12 +
// 20 = 32, held at 17. The corner case meets both limits at once.
INSTANTIATE_TEST_SUITE_P(
    Drags, MarkerDragCases,
    ::testing::Values(DragCase{"right", {100, 0}, {5, 0.02f, 12}},
                      DragCase{"up", {0, 60}, {0, 0.02f, 15}},
                      DragCase{"down and left", {-40, -20}, {-2, 0.02f, 11}},
                      DragCase{"past the right edge", {1000, 0}, {8, 0.02f, 12}},
                      DragCase{"past the left edge", {-1000, 0}, {-8, 0.02f, 12}},
                      DragCase{"past the far end", {0, 400}, {0, 0.02f, 17}},
                      DragCase{"past the near end", {0, -400}, {0, 0.02f, 5}},
                      DragCase{"past a corner", {-500, 500}, {-8, 0.02f, 17}}));

TEST_F(MarkerDrag, ComingBackFromBeyondTheEdgeMovesTheMarkerAtOnce) {
  const Vec2 start{300, 200};
  Begin(start);
  DragTo(start + Vec2{400, 0});
  ASSERT_EQ(MarkerAt().x, 8);
  // Adding the last movement to the clamped marker would give 8 - 15 = -7 here; measuring from the
  // start gives 100 * 0.05 = 5.
  DragTo(start + Vec2{100, 0});
  EXPECT_EQ(MarkerAt().x, 5);
  DragTo(start + Vec2{-100, 0});
  EXPECT_EQ(MarkerAt().x, -5);
}

TEST_F(MarkerDrag, DragBegunInFlightUsesItsStartOnceTheBallIsDead) {
  const Vec2 start{300, 200};
  ball->isBallThrown = true;
  Begin(start);
  DragTo(start + Vec2{60, 0});
  EXPECT_EQ(MarkerAt(), kMarkerStart);

  ball->isBallThrown = false;
  // The 60 pixels moved during the flight count too: all 100 from the recorded start apply at the
  // first move after it.
  DragTo(start + Vec2{100, 0});
  EXPECT_EQ(MarkerAt(), (Vec3{5, kMarkerStart.y, 12}));
}

TEST_F(MarkerDrag, WithoutABallControllerDragsAlwaysMove) {
  // Clears only the shared pointer, after the fixture has made its controller; a null one must not
  // freeze the marker.
  BallControllerScript::instance = nullptr;
  Begin({0, 0});
  DragTo({20, 40});
  EXPECT_EQ(MarkerAt(), (Vec3{1, kMarkerStart.y, 14}));
}

}  // namespace
