// The batting-practice panel on the real match scene: what its sliders show
// and hand to the ball and the bat, its buttons, a bowl's timed release, the
// next ball and the fresh start.
#include <string>

#include "bowling/canvas_manager.h"
#include "engine/format.h"
#include "engine/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "match/cricket_fixture.h"

namespace match_test {
namespace {

using engine::Vec2;
using engine::Vec3;

// Plays the practice panel in the loaded match scene and checks what reaches the ball, the bat,
// the cameras and the labels. Input goes in by setting slider values, by pressing a button's scene
// bindings, or by a finger tap that has to find its control on screen. Expected values are
// computed from the panel's own ranges, so most tests hold when the scene's numbers are tuned.
// Bowling is timed, so those tests run the clock to just before and just after an event.
class PracticePanel : public CricketScene {
 protected:
  void SetUp() override {
    // A failure inside the loader would otherwise end only the loader, and the lookups below would
    // run on a scene that is not there.
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(kPracticeBatting));
    panel = Obj("PracticePanel").GetComponent<CanvasManagerScript>();
    ball = BallControllerScript::instance;
    bat = BatControllerScript::instance;
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(bat, nullptr);
    // Taken before a test moves the position slider, as the place the next ball must return the
    // striker to.
    crease = Position("Playerdata");
  }

  // The name must belong to an object with a Slider, as the result is dereferenced at once.
  engine::Slider& SliderOf(const char* name) { return *Obj(name).GetComponent<engine::Slider>(); }
  const std::string& Label(const char* name) {
    return Obj(name).GetComponent<engine::Text>()->text;
  }
  // Through the button's own bindings in the scene.
  void Press(const char* name) {
    // A real player cannot press a hidden button, so pressing one is a failure. Whether something
    // covers the button is not checked here; that takes a tap or Reachable.
    ASSERT_TRUE(Obj(name).activeInHierarchy()) << name << " is not on screen";
    Obj(name).GetComponent<engine::Button>()->Press();
  }
  // A finger down and up at a screen point.
  void Tap(Vec2 at) {
    // Down and up each get their own frame, so the interface sees a press and then a release.
    rt.input().TouchDown(0, at);
    rt.Step(engine::kFixedFrame);
    rt.input().TouchUp(0, at);
    rt.Step(engine::kFixedFrame);
  }

  // Defined further down, after the Lerp they use. Both take the same slider fraction: one gives
  // the speed handed to the ball, the other the speed shown.
  float InGameBallSpeed(float s) const;
  float RealWorldBallSpeed(float s) const;

  CanvasManagerScript* panel = nullptr;
  BallControllerScript* ball = nullptr;
  BatControllerScript* bat = nullptr;
  // Where the striker stands when the scene starts.
  Vec3 crease;
};

// The slider value that shows `shown` on a scale from `atZero` to `atOne`.
float FractionFor(float shown, float atZero, float atOne) {
  // The inverse of Lerp, so the two ends must differ. On a scale from 60 to 150, showing 105 takes
  // (105 - 60) / 90 = 0.5.
  return (shown - atZero) / (atOne - atZero);
}
float Lerp(float s, float atZero, float atOne) {
  // Does not clamp: a fraction outside 0 to 1 gives a value beyond the ends. On a scale from 60 to
  // 150, 0.5 gives 105.
  return atZero + s * (atOne - atZero);
}

float PracticePanel::InGameBallSpeed(float s) const {
  return Lerp(s, panel->minInGameBallSpeed, panel->maxInGameBallSpeed);
}
float PracticePanel::RealWorldBallSpeed(float s) const {
  return Lerp(s, panel->minRealWorldBallSpeed, panel->maxRealWorldBallSpeed);
}

TEST_F(PracticePanel, StartShowsTheSlidersValuesAndHandsThemOn) {
  // The slider's starting value is read from the scene, not assumed. The label and the ball must
  // both agree with it before anything is touched.
  const float s = SliderOf("PracticeBallSpeedSlider").value();
  EXPECT_EQ(Label("PracticeBallSpeedText"),
            engine::FormatNumber(RealWorldBallSpeed(s), "#.##") + "kmph");
  EXPECT_NEAR(ball->ballSpeed, InGameBallSpeed(s), 1e-4f);
  const float b = SliderOf("PracticeBatSpeedSlider").value();
  EXPECT_NEAR(bat->BatSpeed(), Lerp(b, panel->minInGameBatSpeed, panel->maxInGameBatSpeed), 1e-4f);
  const float e = Lerp(SliderOf("PracticeBatElevationSlider").value(), panel->minBatElevationValue,
                       panel->maxBatElevationValue);
  // The label rounds to whole degrees, while the bat is compared with the unrounded value.
  EXPECT_EQ(Label("PracticeBatElevationText"), engine::FormatNumber(e, "0") + " degrees");
  EXPECT_NEAR(bat->batElevation, e, 1e-4f);
  EXPECT_EQ(Label("PracticeBallTypeText"), "Straight");
  EXPECT_EQ(Label("PracticeTrajectoryText"), "Trajectory: Disabled");
}

struct LabelCase {
  const char* name;
  const char* slider;
  const char* label;
  // The shown value wanted, and the slider's scale read from the panel.
  float shown;
  // Pointers to members let this table exist before any panel does; the scale is read from the
  // live panel when a case runs.
  float CanvasManagerScript::*atZero;
  float CanvasManagerScript::*atOne;
  const char* text;
};

const LabelCase kLabels[] = {
    {"BallSpeedKeepsItsDecimal", "PracticeBallSpeedSlider", "PracticeBallSpeedText", 135.5f,
     &CanvasManagerScript::minRealWorldBallSpeed, &CanvasManagerScript::maxRealWorldBallSpeed,
     "135.5kmph"},
    {"BatSpeedWholeHasNoPoint", "PracticeBatSpeedSlider", "PracticeBatSpeedText", 105,
     &CanvasManagerScript::minRealWorldBatSpeed, &CanvasManagerScript::maxRealWorldBatSpeed,
     "105kmph"},
    {"ElevationRoundsUp", "PracticeBatElevationSlider", "PracticeBatElevationText", 12.6f,
     &CanvasManagerScript::minBatElevationValue, &CanvasManagerScript::maxBatElevationValue,
     "13 degrees"},
    {"ElevationRoundsDown", "PracticeBatElevationSlider", "PracticeBatElevationText", 12.4f,
     &CanvasManagerScript::minBatElevationValue, &CanvasManagerScript::maxBatElevationValue,
     "12 degrees"},
    {"NegativeElevation", "PracticeBatElevationSlider", "PracticeBatElevationText", -7.5f,
     &CanvasManagerScript::minBatElevationValue, &CanvasManagerScript::maxBatElevationValue,
     "-8 degrees"},
};

TEST_F(PracticePanel, SlidersWriteTheirLabels) {
  for (const LabelCase& c : kLabels) {
    SCOPED_TRACE(c.name);
    // Works backwards from the number wanted on the label to the slider value, so the cases do not
    // depend on the scale's ends. Whole-degree labels go to the nearest number, and -7.5 reads -8,
    // away from zero.
    SliderOf(c.slider).SetValue(FractionFor(c.shown, panel->*c.atZero, panel->*c.atOne));
    EXPECT_EQ(Label(c.label), c.text);
  }
}

TEST_F(PracticePanel, ElevationTiltsTheBatByTheExactValue) {
  SliderOf("PracticeBatElevationSlider")
      .SetValue(FractionFor(12.6f, panel->minBatElevationValue, panel->maxBatElevationValue));
  // The label for this value reads 13, so a bat fed from the rounded text would fail here.
  EXPECT_NEAR(bat->batElevation, 12.6f, 1e-4f);
  EXPECT_NEAR(bat->BatTrans->transform().eulerAngles().x, 12.6f, 1e-3f);
}

TEST_F(PracticePanel, SpeedSliderEndsGiveTheRangesEnds) {
  struct End {
    float value;
    float CanvasManagerScript::*realWorld;
    float CanvasManagerScript::*inGame;
  };
  const End ends[] = {
      {0, &CanvasManagerScript::minRealWorldBallSpeed, &CanvasManagerScript::minInGameBallSpeed},
      {1, &CanvasManagerScript::maxRealWorldBallSpeed, &CanvasManagerScript::maxInGameBallSpeed},
  };
  // The km/h and in-game ranges must meet at both ends, or the label would promise a speed the
  // ball does not get.
  for (const End& e : ends) {
    SCOPED_TRACE(e.value);
    SliderOf("PracticeBallSpeedSlider").SetValue(e.value);
    EXPECT_EQ(Label("PracticeBallSpeedText"),
              engine::FormatNumber(panel->*e.realWorld, "#.##") + "kmph");
    EXPECT_FLOAT_EQ(ball->ballSpeed, panel->*e.inGame);
  }
  // The in-game ends are launch speeds on a one-unit ball: m/s matching the km/h shown.
  EXPECT_NEAR(panel->minInGameBallSpeed * 3.6f, panel->minRealWorldBallSpeed, 1);
  // A factor of 3.6 turns m/s into km/h, so 30 m/s is 108 km/h. The two ranges may differ by up to
  // 1 km/h at each end.
  EXPECT_NEAR(panel->maxInGameBallSpeed * 3.6f, panel->maxRealWorldBallSpeed, 1);
}

TEST_F(PracticePanel, BatSpeedSliderSetsTheBatsSpeed) {
  // The top end comes first, so the later call for 0 is sure to move the slider.
  SliderOf("PracticeBatSpeedSlider").SetValue(1);
  EXPECT_FLOAT_EQ(bat->BatSpeed(), panel->maxInGameBatSpeed);
  SliderOf("PracticeBatSpeedSlider").SetValue(0);
  EXPECT_FLOAT_EQ(bat->BatSpeed(), panel->minInGameBatSpeed);
}

TEST_F(PracticePanel, BallTypeButtonCyclesFromStraight) {
  const struct {
    const char* caption;
    int type;
  } presses[] = {{"Leg Spin", 1}, {"Off Spin", 2}, {"Straight", 0}};
  // The third press wraps from 2 back to 0. Caption and ball type must change together on every
  // press.
  for (const auto& p : presses) {
    Press("PracticeBallTypeButton");
    EXPECT_EQ(Label("PracticeBallTypeText"), p.caption);
    EXPECT_EQ(ball->ballType, p.type);
  }
}

TEST_F(PracticePanel, BallTypeByNumberSetsOnlyTheBall) {
  // The number goes to the ball alone. The panel still counts from 0, so the next press gives 1,
  // Leg Spin, and not the type after 2.
  panel->BallTypeButton(2);
  EXPECT_EQ(ball->ballType, 2);
  EXPECT_EQ(Label("PracticeBallTypeText"), "Straight");
  // The panel's own count goes on from where it was.
  Press("PracticeBallTypeButton");
  EXPECT_EQ(Label("PracticeBallTypeText"), "Leg Spin");
  EXPECT_EQ(ball->ballType, 1);
}

TEST_F(PracticePanel, TrajectoryButtonFlipsTheDots) {
  Press("PracticeTrajectoryButton");
  EXPECT_TRUE(ball->IsTrajectoryEnabled());
  EXPECT_EQ(Label("PracticeTrajectoryText"), "Trajectory: Enabled");
  Press("PracticeTrajectoryButton");
  EXPECT_FALSE(ball->IsTrajectoryEnabled());
  EXPECT_EQ(Label("PracticeTrajectoryText"), "Trajectory: Disabled");
}

TEST_F(PracticePanel, SideSwitchesMoveTheReleasePointOnlyWhileTheBallWaits) {
  // The two sides are mirror images in x, so changing side is a change of sign.
  const float right = ball->defaultPosition.x;
  Press("PracticeSideButton");
  EXPECT_FLOAT_EQ(ball->defaultPosition.x, -right);
  EXPECT_FLOAT_EQ(ball->startPosition.x, -right);
  panel->SwitchSide(false);
  EXPECT_FLOAT_EQ(ball->defaultPosition.x, right);
  panel->SwitchSide(true);
  // SwitchSide sets a side, unlike the button, which flips it: the second call with true must
  // leave the ball on the left.
  panel->SwitchSide(true);
  EXPECT_FLOAT_EQ(ball->defaultPosition.x, -right);

  Press("PracticeBowlButton");
  // Long enough to pass the release, which comes three seconds after the button.
  rt.RunSeconds(3.3f);
  ASSERT_TRUE(ball->IsBallThrown());
  // The ball was left on the negative side, so the press and SwitchSide(false) would both move the
  // release point if they were not held back in flight.
  const Vec3 home = ball->defaultPosition;
  Press("PracticeSideButton");
  panel->SwitchSide(false);
  ExpectNear(ball->defaultPosition, home);
  // Back at its release point after the next ball, it switches again.
  Press("PracticeNextBallButton");
  Press("PracticeSideButton");
  EXPECT_FLOAT_EQ(ball->defaultPosition.x, -home.x);
  EXPECT_FLOAT_EQ(ball->defaultPosition.y, home.y);
  EXPECT_FLOAT_EQ(ball->defaultPosition.z, home.z);
}

// The side button is a picture of the side the ball comes from, its arrows
// the path of the chosen ball type.
TEST_F(PracticePanel, SideButtonShowsTheReleaseSideAndTheBallsPath) {
  auto image = [&](const char* name) { return Obj(name).GetComponent<engine::Image>(); };
  // The steps build on one another: side and ball type carry over from row to row. The first row
  // presses nothing and checks the starting picture.
  const struct {
    const char* press;
    bool left;
    const char* path;
  } steps[] = {{nullptr, false, "arrow_straight"},
               {"PracticeSideButton", true, "arrow_straight"},
               {"PracticeBallTypeButton", true, "arrow_leg_spin"},
               {"PracticeSideButton", false, "arrow_leg_spin"},
               {"PracticeBallTypeButton", false, "arrow_off_spin"}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.press ? s.press : "at the start");
    if (s.press) Press(s.press);
    rt.RunFrames(1);
    EXPECT_EQ(ball->defaultPosition.x < 0, s.left);
    // The side is told by opacity: the arrow with the higher alpha marks where the ball comes
    // from. Both arrows carry the picture of the path, so the sprite says nothing about the side.
    EXPECT_EQ(image("PracticeSideArrowLeft")->color.a > image("PracticeSideArrowRight")->color.a,
              s.left);
    EXPECT_EQ(image("PracticeSideArrowLeft")->sprite.name, s.path);
    EXPECT_EQ(image("PracticeSideArrowRight")->sprite.name, s.path);
  }
}

TEST_F(PracticePanel, BowlReleasesAfterThreeSecondsEvenPastANextBall) {
  engine::Animator& bowler = *Obj("Bowler").GetComponent<engine::Animator>();
  // Switched off first, so finding it on afterwards can only be the work of the bowl button.
  bowler.enabled = false;
  Press("PracticeBowlButton");
  EXPECT_TRUE(bowler.enabled) << "the run-up plays";
  rt.RunSeconds(1);
  // The next ball neither cancels nor restarts the pending release. At 1 + 1.9 = 2.9 s the ball
  // still waits; at 3.1 s it has gone.
  Press("PracticeNextBallButton");
  rt.RunSeconds(1.9f);
  EXPECT_FALSE(ball->IsBallThrown());
  ExpectNear(Position("Ball"), ball->defaultPosition);
  rt.RunSeconds(0.2f);
  EXPECT_TRUE(ball->IsBallThrown());
  EXPECT_GT(Position("Ball").z, ball->defaultPosition.z) << "on its way to the striker";
}

TEST_F(PracticePanel, BowlTurnsToTheMainViewAfterTheRunUp) {
  // As the bowler's view would stand during a delivery.
  Obj("MainCam").SetActive(false);
  Obj("BowlerCam").SetActive(true);
  Press("PracticeBowlButton");
  // Together with the 0.2 s below, this places the camera change between 1.3 and 1.5 s after the
  // button. Pressing for the next ball in between does not call it off.
  rt.RunSeconds(1.3f);
  EXPECT_FALSE(Shown("MainCam"));
  EXPECT_TRUE(Shown("BowlerCam"));
  Press("PracticeNextBallButton");
  rt.RunSeconds(0.2f);
  EXPECT_TRUE(Shown("MainCam"));
  EXPECT_FALSE(Shown("BowlerCam"));
}

TEST_F(PracticePanel, NextBallPutsBallAndBatBackAndHidesTheBatPanel) {
  // Moves the striker away from the crease, so his return there is a real change.
  SliderOf("PracticeBatPositionSlider").SetValue(0.5f);
  Press("PracticeBowlButton");
  rt.RunSeconds(3.5f);
  ASSERT_TRUE(ball->IsBallThrown());
  // Set by hand, as a drag on the bat panel during the last ball would leave it.
  GameManager::isBatPannelSwiped = true;
  ball->ballSpeed = 1;  // as another delivery would leave it
  // The bat keeps the speed chosen for it, while the ball's speed is restored from its slider: the
  // 1 set above must not survive.
  const float chosenSpeed = bat->BatSpeed();

  Press("PracticeNextBallButton");
  EXPECT_FALSE(ball->IsBallThrown());
  ExpectNear(Position("Ball"), ball->defaultPosition);
  ExpectNear(Position("Playerdata"), crease);
  EXPECT_FALSE(Shown("BatSwipePanel"));
  EXPECT_FALSE(GameManager::isBatPannelSwiped) << "the last ball's drag does not arm this one";
  EXPECT_FALSE(CameraControllerScript::isBallHit);
  EXPECT_NEAR(ball->ballSpeed, InGameBallSpeed(SliderOf("PracticeBallSpeedSlider").value()), 1e-4f);
  EXPECT_FLOAT_EQ(bat->BatSpeed(), chosenSpeed);

  // The panel is hidden but not lost: its button brings it back for the new ball.
  Press("PracticeBatPanelButton");
  EXPECT_TRUE(Shown("BatSwipePanel"));
}

TEST_F(PracticePanel, RestartReloadsThePracticeScene) {
  // Kept for its address alone. After the reload it is compared with the new instance but not
  // dereferenced.
  GameManager* before = gm;
  Press("PracticeRestartButton");
  // The view turns to the bowler's camera at once, before any frame has run; the frames after it
  // let the reload finish.
  EXPECT_FALSE(Shown("MainCam"));
  EXPECT_TRUE(Shown("BowlerCam"));
  rt.RunFrames(2);
  EXPECT_EQ(rt.scenes().active().name(), "Cricket");
  ASSERT_NE(GameManager::instance, nullptr);
  EXPECT_NE(GameManager::instance, before);
  EXPECT_TRUE(Shown("PracticePanel")) << "still practice";
}

TEST_F(PracticePanel, BounceAngleLabel) {
  const struct {
    float angle;
    const char* text;
  } cases[] = {{12.345f, "After Bounce Angle: 12.35"},
               {40, "After Bounce Angle: 40"},
               {0.5f, "After Bounce Angle: .5"}};
  // The label has at most two decimals, no trailing zeros and no zero before the point: 12.345
  // reads 12.35, 40 stays 40 and 0.5 reads .5.
  for (const auto& c : cases) {
    panel->UpdateBallsBounceAngleUI(c.angle);
    EXPECT_EQ(Label("PracticeBounceAngleText"), c.text);
  }
}

// A finger on the screen, as a player uses the panel.
TEST_F(PracticePanel, FingerOnThePositionSliderMovesTheStriker) {
  engine::GameObject& slider = Obj("PracticeBatPositionSlider");
  const engine::Rect r = engine::ScreenRect(slider);
  const Vec3 before = Position("Playerdata");
  // Three quarters along a range from -0.6 to 0.6 is -0.6 + 0.75 * 1.2 = 0.3.
  Tap({r.min.x + 0.75f * r.size().x, r.min.y + 0.5f * r.size().y});
  const float x = SliderOf("PracticeBatPositionSlider").value();
  EXPECT_NEAR(x, 0.3f, 0.05f) << "three quarters from -0.6 to 0.6";
  // The slider's value is the striker's x itself, not a fraction, and the other two axes stay put.
  EXPECT_FLOAT_EQ(Position("Playerdata").x, x);
  EXPECT_FLOAT_EQ(Position("Playerdata").y, before.y);
  EXPECT_FLOAT_EQ(Position("Playerdata").z, before.z);
}

// Whether a finger on the control's centre reaches it: shown and not covered.
bool Reachable(engine::Runtime& rt, engine::GameObject& control) {
  if (!control.activeInHierarchy()) return false;
  // Starts at what the finger would hit and climbs through the parents, so a hit on a control's
  // caption or picture counts as the control. Something covering it leads up another branch to a
  // root without a parent, and the loop ends with false. The loop moves on in its body, not in its
  // header.
  for (engine::GameObject* hit = rt.ui().Raycast(engine::ScreenCenter(control)); hit;) {
    if (hit == &control) return true;
    engine::Transform* parent = hit->transform().parent();
    hit = parent ? &parent->gameObject() : nullptr;
  }
  return false;
}

// The panel's BOWL lies under the match's own bowl control and goes with it:
// one bowl button at rest, none while the delivery runs, one again at the next ball.
TEST_F(CricketScene, PracticeOffersOneBowlButtonAtATime) {
  const struct {
    const Role& role;
    const char* matchControl;
  } cases[] = {{kPracticeBatting, "playbutton"}, {kPracticeBowling, "BowlButton"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.role.name);
    // Loads the scene afresh for each role, which is why this test uses CricketScene and not the
    // panel's fixture with its fixed role.
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(c.role));
    auto reachable = [&] {
      std::string found;
      for (const char* name : {"playbutton", "BowlButton", "PracticeBowlButton"}) {
        // Names are joined with spaces, so two reachable buttons at once give a text that matches
        // neither expected name.
        if (Reachable(rt, Obj(name))) found += std::string(found.empty() ? "" : " ") + name;
      }
      return found;
    };
    EXPECT_EQ(reachable(), c.matchControl);
    // Still shown though a finger cannot reach it, which tells being covered from being hidden.
    EXPECT_TRUE(Shown("PracticeBowlButton")) << "under the match's control";

    const Vec2 at = rt.input().ToPoints(engine::ScreenCenter(Obj(c.matchControl)));
    rt.input().TouchDown(0, at);
    rt.Step(engine::kFixedFrame);
    rt.input().TouchUp(0, at);
    rt.Step(engine::kFixedFrame);
    ASSERT_TRUE(GameManager::ThrowButtonPressed) << "the tap bowled";
    // The waits add up: the checks fall right after the tap, at 1.5 s and at 3 s.
    for (float t : {0.0f, 1.5f, 1.5f}) {
      rt.RunSeconds(t);
      EXPECT_EQ(reachable(), "") << "during the delivery";
    }
    // Waits for the delivery to end by itself, giving up after 60 * 20 = 1200 frames so that a
    // delivery that never ends fails the test instead of hanging it.
    for (int f = 0; f < 60 * 20 && GameManager::ThrowButtonPressed; ++f) rt.RunFrames(1);
    ASSERT_FALSE(GameManager::ThrowButtonPressed) << "the next ball came";
    // One more frame lets the controls follow the cleared flag before they are looked for.
    rt.RunFrames(1);
    EXPECT_EQ(reachable(), c.matchControl) << "at the next ball";
  }
}

TEST_F(PracticePanel, FingerOnTheBowlButtonBowls) {
  Tap(engine::ScreenCenter(Obj("PracticeBowlButton")));
  // Just past the three-second release, counted from the tap.
  rt.RunSeconds(3.1f);
  EXPECT_TRUE(ball->IsBallThrown());
}

}  // namespace
}  // namespace match_test
