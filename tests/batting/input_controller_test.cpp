// Strokes reach the batsman as the shot of their direction.
#include <gtest/gtest.h>

#include "batsman_fixture.h"
#include "batting/input_controller.h"
#include "batting/input_helper.h"
#include "batting/swipe_manager.h"
#include "match/class_wide_state.h"

namespace {

// Drives the path from a finger stroke to a batsman's shot, checking the text ChangesSince gives
// for the animator's history. The swipe manager and the controller share one object, and the
// controller listens to the manager's events. A first step must run before a stroke is announced,
// because the listeners are in place only by its end. Some tests invoke the events directly; one
// sends real touches through the whole chain.
class Routing : public BatsmanFixture {
 protected:
  Routing() {
    ResetClassWideState();
    engine::GameObject& o = rt.scene().CreateObject("Input");
    swipes = &o.AddComponent<SwipeManager>();
    controller = &o.AddComponent<InputController>();
  }

  SwipeManager* swipes = nullptr;
  InputController* controller = nullptr;
};

TEST_F(Routing, EachDirectionPlaysItsShot) {
  rt.Step(1.0f / 60);
  using D = SwipeDirection;
  struct Case {
    D direction;
    // Down is the odd one out: it expects kStraightDrive instead of a trigger, and None expects
    // empty text, meaning no change.
    std::string shot;
  };
  const Case cases[] = {
      {D::Up, "trigger Up"},
      {D::UpRight, "trigger UpRight"},
      {D::Right, "trigger Right"},
      {D::DownRight, "trigger DownRight"},
      {D::Down, kStraightDrive},
      {D::DownLeft, "trigger DownLeft"},
      {D::Left, "trigger Left"},
      {D::UpLeft, "trigger UpLeft"},
      {D::None, ""},
  };
  for (const Case& c : cases) {
    SwipeAction a;
    a.direction = c.direction;
    // The animator keeps its history across the table, so the mark is taken anew for each stroke.
    size_t before = animator->history().size();
    swipes->onSwipe.Invoke(a);
    EXPECT_EQ(ChangesSince(before), c.shot) << SwipeDirectionName(c.direction);
  }
}

TEST_F(Routing, LongPressPlaysNothing) {
  rt.Step(1.0f / 60);
  size_t before = animator->history().size();
  swipes->onLongPress.Invoke(SwipeAction{});
  EXPECT_EQ(ChangesSince(before), "");
}

TEST_F(Routing, FingerStrokeToShot) {
  rt.Step(1.0f / 60);
  size_t before = animator->history().size();
  rt.input().TouchDown(0, {600, 500});
  rt.Step(1.0f / 60);
  // The stroke runs from x 600 to 400, 200 px left, which is over the default minimum of 100.
  rt.input().TouchMove(0, {400, 500});
  rt.Step(1.0f / 60);
  rt.input().TouchUp(0, {400, 500});
  rt.Step(1.0f / 60);
  EXPECT_EQ(ChangesSince(before), "trigger Left");
}

// Whatever the scene set, the first Batsman in the scene is used.
TEST_F(Routing, FirstBatsmanInTheSceneReplacesTheField) {
  Batsman& other = rt.scene().CreateObject("NonStriker").AddComponent<Batsman>();
  // Set before the first step, so the step has a value to overwrite.
  controller->batsman = &other;
  rt.Step(1.0f / 60);
  EXPECT_EQ(controller->batsman, batsman);
}

TEST(RoutingAlone, NoBatsmanInTheSceneMeansNoShot) {
  engine::Runtime rt;
  engine::GameObject& o = rt.scene().CreateObject("Input");
  o.AddComponent<SwipeManager>();
  InputController& c = o.AddComponent<InputController>();
  rt.Step(1.0f / 60);
  EXPECT_EQ(c.batsman, nullptr);
  SwipeAction a;
  a.direction = SwipeDirection::Up;
  // There is nothing to assert afterwards: the call must simply return with a null batsman.
  c.HandleSwipe(a);
}

}  // namespace
