// A delivery that passes the keeper without touching the bat.
#include "ball_scene.h"

namespace ball_test {
namespace {

class BeatenBall : public BallScene {};

TEST_F(BeatenBall, KeeperTakesItInFrontOrDivesByItsLine) {
  struct Case {
    float x;
    bool center, left, right;
  } cases[] = {
      {-1.3f, false, false, true}, {-1.1f, true, false, false}, {0, true, false, false},
      {1.09f, true, false, false}, {1.1f, false, true, false},  {1.4f, false, true, false},
  };
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    BeginDelivery(Kind::Legal);
    ball->ThrowBall();
    // Pitched, and now reaching the keeper on this line.
    ball->firstBounce = true;
    Launch({c.x, 0.4f, 25.01f}, {0, 0, 0}, false);
    rt.RunFrames(1);
    EXPECT_EQ(Flag("Keeper", "Center"), c.center);
    EXPECT_EQ(Flag("Keeper", "Left"), c.left);
    EXPECT_EQ(Flag("Keeper", "Right"), c.right);
    EXPECT_FALSE(ball->isBallThrown);
    EXPECT_FALSE(ball->ballMesh->enabled);
    EXPECT_FALSE(FallbackPending());
    EXPECT_NEAR(RunUntilEnded(3), 2, 1.5f / 60) << "the next ball 2 s later";
    EXPECT_FALSE(Flag("Keeper", "Center") || Flag("Keeper", "Left") || Flag("Keeper", "Right"));
  }
}

TEST_F(BeatenBall, EndsTwoSecondsLaterUnlessANoBallIsSignalled) {
  struct Case {
    Kind kind;
    float endsAfter;  // seconds from passing the keeper
    int noBallRuns;
  } cases[] = {
      {Kind::Legal, 2, 0},
      // A free hit is a legal ball: beaten, it ends as one.
      {Kind::FreeHit, 2, 0},
      // The no-ball signal, then its cut-scene's end.
      {Kind::NoBall, 5 + 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(KindName(c.kind));
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    // Pitches at z 15 and goes on past the off stump to the keeper.
    Bowl(c.kind, {0, 0.005f, 15});
    ASSERT_TRUE(RunUntil([&] { return !ball->isBallThrown; }, 2));
    EXPECT_GE(ball->transform().position().z, 25);
    EXPECT_FALSE(GameManager::WideBall);
    EXPECT_TRUE(Flag("Keeper", "Center"));
    EXPECT_NEAR(RunUntilEnded(c.endsAfter + 1), c.endsAfter, 1.5f / 60);
    EXPECT_EQ(gm->NoBallScore, c.noBallRuns);
    EXPECT_EQ(gm->runs, c.noBallRuns) << "a beaten legal ball scores nothing";
    EXPECT_EQ(gm->Wickets, 0);
  }
}

// Wide first, then past the keeper: the wide signal's reset is the only one.
TEST_F(BeatenBall, WideThatReachesTheKeeperEndsOnceByItsSignal) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  Bowl(Kind::Legal, {-1.1f, 0.005f, 15});
  ASSERT_TRUE(RunUntil([] { return GameManager::WideBall; }, 2));
  const double calledAt = rt.time().time;
  ASSERT_TRUE(RunUntil([&] { return !ball->isBallThrown; }, 2)) << "reaches the keeper";
  EXPECT_FALSE(FallbackPending());
  RunUntilEnded(5);
  EXPECT_NEAR(rt.time().time - calledAt, 4.5, 1.5 / 60);
  GameManager::isBatPannelSwiped = true;
  rt.RunSeconds(gm->nextBallduration + 1);
  EXPECT_FALSE(BallEnded()) << "nothing resets it again";
  EXPECT_EQ(gm->WideBallScore, 1);
}

// The keeper's table needs the unhit ball: once the bat has touched it the
// fielders take over.
TEST_F(BeatenBall, StruckBallBehindTheWicketIsNotBeaten) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  Strike(Kind::Legal, {0, 0.4f, 24}, {0, 0, 8});
  ball->firstBounce = true;
  rt.RunFrames(30);
  EXPECT_TRUE(ball->isBallThrown);
  EXPECT_FALSE(Flag("Keeper", "Center") || Flag("Keeper", "Left") || Flag("Keeper", "Right"));
  // Fielded and returned like any struck ball: the slip runs in from the deep for it.
  ExpectEndsWithin(gm->nextBallduration + 10);
}

}  // namespace
}  // namespace ball_test
