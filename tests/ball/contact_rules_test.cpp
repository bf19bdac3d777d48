// The contact rules on the real match scene with real physics: the striker's
// stumps by kind of delivery, the wide range and the boundary.
#include <cmath>

#include "ball_scene.h"

namespace ball_test {
namespace {

// Stump3 stands at x 0.095 of the striker's wicket at z 20.12: a ball from the
// off side, clear of the bat, strikes it side-on.
constexpr Vec3 kBesideTheStumps{0.6f, 0.35f, 20.12f};
constexpr Vec3 kAcrossTheStumps{-12, 0, 0};
constexpr Vec3 kBesideStump1{-0.6f, 0.35f, 20.12f};
constexpr Vec3 kAcrossToStump1{12, 0, 0};

class ContactRules : public BallScene {
 protected:
  int Signals() { return rt.scheduler().CountOwnedBy(ball); }
  // A pitched delivery into the stumps, and the steps until it has touched them.
  void IntoTheStumps(Vec3 from, Vec3 velocity) {
    ball->firstBounce = true;
    Launch(from, velocity);
    rt.RunFrames(6);
  }
};

TEST_F(ContactRules, LegalBallIntoTheStumpsIsBowledOnce) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  BeginDelivery(Kind::Legal);
  ball->ThrowBall();
  Obj("RunBtn").SetActive(true);
  IntoTheStumps(kBesideTheStumps, kAcrossTheStumps);

  EXPECT_EQ(gm->Wickets, 1);
  EXPECT_EQ(gm->PerBollScoreShow, u'W');
  EXPECT_TRUE(BallControllerScript::stumpHitCheck);
  EXPECT_TRUE(GameManager::oneTimeWicketTaken);
  EXPECT_TRUE(Obj("Stump3").GetComponent<engine::RigidBody>()->useGravity()) << "it falls";
  EXPECT_FALSE(Obj("Stump1").GetComponent<engine::RigidBody>()->useGravity());
  EXPECT_EQ(Sounds("bat_hit"), 1) << "the wicket sound";
  EXPECT_FALSE(Shown("RunBtn"));
  EXPECT_FALSE(FallbackPending());
  EXPECT_NEAR(ball->rb->velocity().x, 0, 0.05f) << "rolls on towards the keeper";
  EXPECT_GT(ball->rb->velocity().z, 0.5f);
  const int signals = Signals();
  EXPECT_EQ(signals, 1) << "the out signal";

  // The ball strikes another stump: nothing more.
  IntoTheStumps(kBesideStump1, kAcrossToStump1);
  EXPECT_EQ(gm->Wickets, 1);
  EXPECT_EQ(Sounds("bat_hit"), 1);
  EXPECT_EQ(Signals(), signals);

  // The out signal shows its cut-scene, whose end resets for the next ball.
  EXPECT_TRUE(RunUntil([&] { return Shown("OutAnimationToPlay"); }, 5.2f));
  ExpectEndsWithin(4);
}

TEST_F(ContactRules, NoBallIntoTheStumpsSignalsAndAddsOneRun) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  BeginDelivery(Kind::NoBall);
  ball->ThrowBall();
  IntoTheStumps(kBesideTheStumps, kAcrossTheStumps);
  EXPECT_EQ(gm->Wickets, 0);
  EXPECT_FALSE(BallControllerScript::stumpHitCheck);
  EXPECT_EQ(Sounds("bat_hit"), 0);
  EXPECT_EQ(Signals(), 1) << "the no-ball signal";
  EXPECT_TRUE(FallbackPending()) << "the fallback reset keeps running";
  // A second touch signals again; the run is still added once.
  IntoTheStumps(kBesideStump1, kAcrossToStump1);
  EXPECT_EQ(Signals(), 2);
  EXPECT_EQ(gm->NoBallScore, 0) << "added at the end of the signal";

  EXPECT_TRUE(RunUntil([&] { return Shown("NoBallCutScene"); }, 5.2f));
  EXPECT_EQ(gm->NoBallScore, 1);
  EXPECT_TRUE(Flag("Umpire", "noball"));
  ExpectEndsWithin(4);
  // That was the ball's one reset: its fallback went with it, and the free hit it
  // earned is still owed.
  EXPECT_FALSE(FallbackPending());
  GameManager::isBatPannelSwiped = true;
  RunUntilEnded(gm->nextBallduration);
  EXPECT_FALSE(BallEnded()) << "no second reset";
  EXPECT_TRUE(GameManager::FreeHit);
  EXPECT_EQ(gm->NoBallScore, 1);
  EXPECT_EQ(gm->Wickets, 0);
}

TEST_F(ContactRules, FreeHitIntoTheStumpsPlaysOn) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  BeginDelivery(Kind::FreeHit);
  ball->ThrowBall();
  IntoTheStumps(kBesideTheStumps, kAcrossTheStumps);
  EXPECT_EQ(gm->Wickets, 0);
  EXPECT_FALSE(BallControllerScript::stumpHitCheck);
  EXPECT_EQ(Signals(), 0);
  EXPECT_TRUE(FallbackPending());
  EXPECT_LT(ball->rb->velocity().x, -0.1f) << "on along its line";
  EXPECT_LT(Position("Stump3").x, 0.09f) << "the stump is knocked back";
  EXPECT_FALSE(Obj("Stump3").GetComponent<engine::RigidBody>()->useGravity());
  ExpectEndsWithin(gm->nextBallduration + 1);
  EXPECT_EQ(gm->Wickets, 0);
}

TEST_F(ContactRules, OnlyAPitchedUnhitLegalDeliveryIsWide) {
  struct Case {
    const char* name;
    Kind kind;
    Vec3 pitch;
    bool hitAfterPitching;
    bool pitchedBeforeLeaving;
    bool wide;
  } cases[] = {
      // Pitches at z 15, then leaves the range by its side about z 21.
      {"pitched", Kind::Legal, {-1.1f, 0.005f, 15}, false, true, true},
      {"free hit", Kind::FreeHit, {-1.1f, 0.005f, 15}, false, true, true},
      {"no-ball", Kind::NoBall, {-1.1f, 0.005f, 15}, false, true, false},
      // Flies out of the side on its straight line and pitches only at z 30.
      {"before pitching", Kind::Legal, {-3.5f, 0.005f, 30}, false, false, false},
      // Pitches on the stumps' line and is then sent out square by the bat.
      {"off the bat", Kind::Legal, {0.3f, 0.005f, 15}, true, true, false},
  };
  // The range spans x -1.6 to 1.6 and z 16 to 26, to a height of 2.5.
  auto outOfTheRange = [&] {
    const Vec3 p = ball->transform().position();
    return std::abs(p.x) > 1.64f || p.y > 2.54f || p.z > 26.04f;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    const int ballsInOver = gm->BallInOver;
    Bowl(c.kind, c.pitch);
    if (c.hitAfterPitching) {
      ASSERT_TRUE(RunUntil([&] { return ball->firstBounce; }, 2));
      ball->HitTheBall({1, 0, 0}, 5);
    }
    ASSERT_TRUE(RunUntil(outOfTheRange, 3));
    EXPECT_LT(ball->transform().position().z, 26) << "out by a side";
    EXPECT_EQ(ball->firstBounce, c.pitchedBeforeLeaving);
    EXPECT_EQ(GameManager::WideBall, c.wide);
    EXPECT_EQ(gm->WideBallScore, c.wide ? 1 : 0);
    EXPECT_EQ(gm->BallInOver, ballsInOver - (c.wide ? 1 : 0)) << "a wide is bowled again";
    // The ball sent out square is fielded and returned first.
    ExpectEndsWithin(gm->nextBallduration + (c.hitAfterPitching ? FieldingTime() : 1));
  }
}

TEST_F(ContactRules, GroundBallOverTheRopeIsFourAndAnAirborneOneSix) {
  struct Case {
    const char* name;
    Kind kind;
    Vec3 velocity;
    int fours, sixes;
    char16_t outcome;
  } cases[] = {
      {"along the ground", Kind::Legal, kDriveThroughTheGap, 1, 0, u'4'},
      {"along the ground off a no-ball", Kind::NoBall, kDriveThroughTheGap, 1, 0, u'4'},
      {"in the air", Kind::Legal, {0, 25, -30}, 0, 1, u'6'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    Strike(c.kind, {-0.3f, 0.04f, 19}, c.velocity);
    ASSERT_TRUE(RunUntil([] { return BallControllerScript::boundryHitCheck != 0; }, 6));
    EXPECT_EQ(gm->fours, c.fours);
    EXPECT_EQ(gm->sixes, c.sixes);
    EXPECT_EQ(gm->PerBollScoreShow, c.outcome);
    EXPECT_FALSE(FallbackPending());
    EXPECT_FALSE(ball->BallCollect) << "nobody fielded it";
    rt.RunFrames(1);
    EXPECT_EQ(gm->NoBallScore, c.kind == Kind::NoBall ? 1 : 0) << "the no-ball run follows";
    ExpectEndsWithin(9);
    gm->totalRuns();
    EXPECT_EQ(gm->runs, 4 * c.fours + 6 * c.sixes + gm->NoBallScore);
  }
}

TEST_F(ContactRules, OnlyTheFirstExitOverTheRopeScores) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  Strike(Kind::Legal, {-0.3f, 0.04f, 19}, kDriveThroughTheGap);
  ASSERT_TRUE(RunUntil([] { return BallControllerScript::boundryHitCheck != 0; }, 6));
  // It comes back in off the crowd and goes out again, in the air this time.
  const float rope = Obj("Boundry").GetComponent<engine::Collider>()->radius;
  Launch({0, 1, 10 - rope + 10}, {0, 10, -20});
  RunUntil([&] { return OutsideTheRope(ball->transform().position(), rope); }, 2);
  ASSERT_TRUE(OutsideTheRope(ball->transform().position(), rope));
  EXPECT_EQ(gm->fours, 1);
  EXPECT_EQ(gm->sixes, 0);
  EXPECT_EQ(BallControllerScript::boundryHitCheck, 1);
  ExpectEndsWithin(9);
}

TEST_F(ContactRules, ADeadBallScoresNoBoundary) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  Strike(Kind::Legal, {-0.3f, 0.04f, 19}, kDriveThroughTheGap + Vec3{0, 10, 0});
  // A wicket falls on the ball before it reaches the rope.
  GameManager::oneTimeWicketTaken = true;
  const float rope = Obj("Boundry").GetComponent<engine::Collider>()->radius;
  RunUntil([&] { return OutsideTheRope(ball->transform().position(), rope); }, 4);
  ASSERT_TRUE(OutsideTheRope(ball->transform().position(), rope)) << "the ball left the field";
  EXPECT_EQ(gm->sixes + gm->fours, 0);
  EXPECT_EQ(BallControllerScript::boundryHitCheck, 0);
  // The fallback reset still ends it.
  ExpectEndsWithin(gm->nextBallduration + 1);
}

}  // namespace
}  // namespace ball_test
