// The players' delivery controls through the scene's own buttons: ball type,
// bowling side and loft; and the bowler's run-up after the release.
#include "delivery_fixture.h"

namespace match_test {
namespace {

using DeliveryControls = DeliveryScene;

TEST_F(DeliveryControls, BallTypePressesCycleWithTheirArrows) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(kMatchBowling));
  EXPECT_EQ(gm->ballType, 0);
  EXPECT_EQ(TextOf("ballTypeButtonText"), "Straight");
  struct Step {
    int type;
    const char* caption;
    const char* arrow;
  } steps[] = {{1, "Leg Spin", "arrow_leg_spin"},
               {2, "Off Spin", "arrow_off_spin"},
               {0, "Straight", "arrow_straight"},
               {1, "Leg Spin", "arrow_leg_spin"}};
  for (const Step& s : steps) {
    Press("BallTypeButton");
    EXPECT_EQ(gm->ballType, s.type);
    EXPECT_EQ(ball->ballType, s.type) << "the ball bowls what the button shows";
    EXPECT_EQ(TextOf("ballTypeButtonText"), s.caption);
    EXPECT_EQ(SpriteOf("SwitchSideArrowLeft"), s.arrow);
    EXPECT_EQ(SpriteOf("SwitchSideArrowRight"), s.arrow);
  }
}

TEST_F(DeliveryControls, SideSwitchMovesBowlerAndBallTogether) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(kMatchBowling));
  const float right = Position("BowlerPosition").x;
  ASSERT_GT(right, 0) << "the scene starts both on the right";
  EXPECT_FLOAT_EQ(Position("Ball").x, right);
  EXPECT_FALSE(gm->BallingSide);
  for (bool left : {true, false, true}) {
    SCOPED_TRACE(left ? "left" : "right");
    Press("SwitchSideButton");
    EXPECT_EQ(gm->BallingSide, left);
    const float x = left ? -right : right;
    EXPECT_FLOAT_EQ(Position("BowlerPosition").x, x);
    EXPECT_FLOAT_EQ(Position("Ball").x, x);
    // The non-striker stands on the other side of the stumps.
    EXPECT_EQ(Shown("NonStrikerLeft"), left);
    EXPECT_EQ(Shown("NonStrikerRight"), !left);
    // The button's picture lights the arrow on the bowler's side.
    rt.RunFrames(1);
    EXPECT_EQ(ColorOf("SwitchSideArrowLeft").a > ColorOf("SwitchSideArrowRight").a, left);
  }
  // The delivery comes from the chosen side, and so does the next one.
  engine::Vec3 from = ball->transform().position();
  Release(0.5f);
  rt.RunSeconds(3.05f);
  ASSERT_TRUE(ball->IsBallThrown());
  engine::Vec3 aim = (gm->marker->transform().position() - from).Normalized();
  EXPECT_NEAR(ball->direction.x, aim.x, 1e-5f);
  EXPECT_GT(ball->direction.x, 0) << "from the left towards the middle";
  gm->OnReset();
  rt.RunFrames(1);
  EXPECT_FLOAT_EQ(Position("Ball").x, -right);
}

// The over's panel stays up through the first ball of an over.
TEST_F(DeliveryControls, SideSwitchWaitsForTheNextBall) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(kMatchBowling));
  const engine::Vec3 home = ball->defaultPosition;
  Release(0.5f);
  ASSERT_TRUE(Shown("SwitchSideButton"));
  for (float seconds : {1.0f, 2.1f}) {
    rt.RunSeconds(seconds);
    const engine::Vec3 at = ball->transform().position();
    Press("SwitchSideButton");
    EXPECT_FALSE(gm->BallingSide);
    ExpectNear(ball->transform().position(), at);
    ExpectNear(ball->defaultPosition, home);
    EXPECT_TRUE(Shown("NonStrikerRight"));
  }
  ASSERT_TRUE(ball->IsBallThrown());
  gm->OnReset();
  ExpectNear(ball->transform().position(), home);
  gm->OnSwitchSide();
  EXPECT_TRUE(gm->BallingSide) << "free again between balls";
}

TEST_F(DeliveryControls, LoftStaysSelectedUntilPressedAgain) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(kMatchBatting));
  EXPECT_FALSE(GameManager::Loft);
  Press("LoftButton");
  EXPECT_TRUE(GameManager::Loft);
  EXPECT_EQ(SpriteOf("LoftButton"), "loft_on");
  // It can be changed only between balls, and lasts through them.
  Release();
  EXPECT_FALSE(Shown("LoftButton"));
  gm->OnReset();
  EXPECT_TRUE(Shown("LoftButton"));
  EXPECT_TRUE(GameManager::Loft);
  Press("LoftButton");
  EXPECT_FALSE(GameManager::Loft);
  EXPECT_EQ(SpriteOf("LoftButton"), "loft_off");
}

TEST_F(DeliveryControls, RunUpStartsAtTheReleaseAndStopsAtTheCrease) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(kPracticeBowling));
  const float start = Position("Bowler").z;
  ASSERT_LT(start, -10);
  rt.RunSeconds(2);
  EXPECT_FLOAT_EQ(Position("Bowler").z, start) << "waits for the release";
  Release();
  float last = start;
  bool stopped = false;
  const float step = 6 * engine::kFixedFrame;  // the scene's run-up speed over one frame
  for (int i = 0; i < 240; ++i) {
    rt.Step(engine::kFixedFrame);
    const float z = Position("Bowler").z;
    if (last < -10) {
      EXPECT_NEAR(z - last, step, 1e-3f) << "a steady run";
    } else {
      stopped = true;
      EXPECT_FLOAT_EQ(z, last) << "no further than the crease";
    }
    last = z;
  }
  EXPECT_TRUE(stopped);
  EXPECT_GE(last, -10);
  EXPECT_LT(last, -10 + step);
  gm->OnReset();
  EXPECT_FLOAT_EQ(Position("Bowler").z, start) << "back to the start of the run-up";
}

}  // namespace
}  // namespace match_test
