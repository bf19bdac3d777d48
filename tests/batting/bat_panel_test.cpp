// The bat panel under a real finger: every movement arms the swing, a drag of
// at least minDrag aims it by its direction from where the drag began.
#include "bat_fixture.h"
#include "engine/ui/screen_rect.h"
#include "match/class_wide_state.h"

namespace bat_test {
namespace {

// The panel's anchors span its whole parent with no extra size, so it covers the canvas and a
// press at its centre lands on it. The test distances below are chosen around minDrag = 40.
const char* kBatPanel = R"toml(
[[object]]
name = "Bat"
  [object.BatControllerScript]
  BatFillAmountimage = "BatPowerFill"
  BatTrans = "Blade"
  batsman = "Figure"
  ball = "Ball"
  BattingTimeSwappedPanelValue = 0
[[object]]
name = "BatPowerFill"
  [object.Image]
[[object]]
name = "Blade"
parent = "Bat"
[[object]]
name = "Ball"
[[object]]
name = "Figure"
parent = "Bat"
  [object.Animator]
  states = ["StraightDrive_01"]
  parameters = ["Up", "UpRight", "Right", "DownRight", "DownLeft", "Left", "UpLeft"]
  [object.Batsman]
[[object]]
name = "BattingCanvas"
  [object.Canvas]
[[object]]
name = "BatSwipePanel"
parent = "BattingCanvas"
  [object.RectTransform]
  anchorMin = [0, 0]
  anchorMax = [1, 1]
  size = [0, 0]
  [object.Image]
  [object.BatSwipePanelScript]
  minDrag = 40
)toml";

// The swipe flag, the aim's controller and the panel are reached through static members, so
// class-wide state is reset before the scene is built and again after each test.
class BatPanel : public ::testing::Test {
 protected:
  BatPanel() {
    ResetClassWideState();
    RegisterGameComponents(rt.registry());
    engine::LoadResult r =
        engine::BuildSceneFromText(rt.scene(), kBatPanel, "panel.toml", rt.registry());
    EXPECT_TRUE(r) << r.error;
    rt.scene().EndBuild();
    rt.RunFrames(1);
    bat = BatControllerScript::instance;
    press = engine::ScreenCenter(*rt.scene().Find("BatSwipePanel"));
  }
  ~BatPanel() override { ResetClassWideState(); }

  // Sends one touch event for finger 0 and runs a frame, so that each event is handled in its own
  // frame instead of being merged with the next.
  void Finger(void (engine::Input::*what)(int, Vec2), Vec2 p) {
    (rt.input().*what)(0, p);
    rt.RunFrames(1);
  }
  // Down, a first step past the event system's threshold (the drag begins
  // there), then on to `by` from the press, and up.
  void Drag(Vec2 by) {
    Finger(&engine::Input::TouchDown, press);
    // The aim is measured from this point, not from the press. As it lies on the line towards
    // `by`, the direction is unchanged but the measured length is 10 shorter.
    Finger(&engine::Input::TouchMove, press + by.Normalized() * 10);
    Finger(&engine::Input::TouchMove, press + by);
    Finger(&engine::Input::TouchUp, press + by);
  }

  engine::Runtime rt;
  BatControllerScript* bat = nullptr;
  Vec2 press;
};

TEST_F(BatPanel, LimitsInputToOneFingerWhenCreated) {
  EXPECT_EQ(BatSwipePanelScript::instance,
            rt.scene().Find("BatSwipePanel")->GetComponent<BatSwipePanelScript>());
  EXPECT_FALSE(rt.input().multiTouchEnabled);
}

struct DragCase {
  const char* name;
  Vec2 by;
  // The expected aim in degrees, as stored in BattingTimeSwappedPanelValue.
  float yaw;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const DragCase& c, std::ostream* os) {
  *os << c.name;
}

class DragAim : public BatPanel, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragAim, YawFollowsTheDragsDirection) {
  const DragCase c = GetParam();
  // No case expects 33, so an aim that was never written cannot pass.
  bat->BattingTimeSwappedPanelValue = 33;
  Drag(c.by);
  EXPECT_TRUE(GameManager::isBatPannelSwiped);
  EXPECT_NEAR(bat->BattingTimeSwappedPanelValue, c.yaw, 1e-3f);
}

// The expected yaws follow -90 minus the drag's mathematical angle. Right is 0 degrees and gives
// -90, UpRight is 45 and gives -135, and DownLeft is -135 and gives 45. Left is 180 and so gives
// -270, not the equivalent 90; the comparison is on the number, so the two are not interchangeable
// here.
INSTANTIATE_TEST_SUITE_P(Directions, DragAim,
                         ::testing::Values(DragCase{"Down", {0, -120}, 0},
                                           DragCase{"Right", {120, 0}, -90},
                                           DragCase{"Up", {0, 120}, -180},
                                           DragCase{"Left", {-120, 0}, -270},
                                           DragCase{"UpRight", {100, 100}, -135},
                                           DragCase{"DownLeft", {-100, -100}, 45}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatPanel, ShortDragArmsTheSwingButKeepsTheLastAim) {
  bat->BattingTimeSwappedPanelValue = -90;
  Drag({35, 0});  // 25 px from where the drag began: short of minDrag
  EXPECT_TRUE(GameManager::isBatPannelSwiped);
  EXPECT_EQ(bat->BattingTimeSwappedPanelValue, -90);
}

TEST_F(BatPanel, AimMeasuresTheWholeDragNotItsLastStep) {
  Finger(&engine::Input::TouchDown, press);
  Finger(&engine::Input::TouchMove, press + Vec2{10, 0});
  Finger(&engine::Input::TouchMove, press + Vec2{110, 0});
  Finger(&engine::Input::TouchMove, press + Vec2{110, 100});  // the last step straight up
  // The drag began at (10, 0), so the offset is (100, 100), which is 45 degrees and aims at -135.
  // The last step alone, (0, 100), would give -180. The check comes before the finger lifts, so
  // the aim has to be updated during the movement.
  EXPECT_NEAR(bat->BattingTimeSwappedPanelValue, -135, 1e-3f);
  Finger(&engine::Input::TouchUp, press + Vec2{110, 100});
}

TEST_F(BatPanel, DragAfterTheSwingOnlyArmsTheFlag) {
  bat->BattingTimeSwappedPanelValue = -90;
  // With the swing marked as done, this upward drag, long enough to aim at -180, must leave the
  // aim at -90 while still raising the swipe flag.
  bat->SetIsBatSwinged(true);
  Drag({0, 120});
  EXPECT_TRUE(GameManager::isBatPannelSwiped);
  EXPECT_EQ(bat->BattingTimeSwappedPanelValue, -90);
}

}  // namespace
}  // namespace bat_test
