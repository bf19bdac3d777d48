// The fielders and the keeper on the real match scene: the chase, the pickup,
// the catch, the throw and the keeper's take.
#include <algorithm>

#include "ball_scene.h"

namespace ball_test {
namespace {

class Fielding : public BallScene {
 protected:
  engine::GameObject* Fielder(const char* name) { return &Obj(name); }
  bool Logged(const char* line) {
    const auto& lines = rt.log().lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// Fielders are listed in the scene's order: mid-off before mid-on.
TEST_F(Fielding, NearestFielderChasesAndTheFirstListedOnATie) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  const Vec3 midOn = Position("FielderMidOn");
  const Vec3 midOff = Position("FielderMidOff");
  const Vec3 between = (midOn + midOff) * 0.5f;
  // Held still, low and far from the striker, halfway between the two.
  Strike(Kind::Legal, {between.x, 0.1f, between.z}, {});
  ball->rb->SetUseGravity(false);
  rt.RunFrames(1);
  EXPECT_EQ(ball->fielderObject, Fielder("FielderMidOff"));
  EXPECT_TRUE(Flag("FielderMidOff", "run"));
  EXPECT_FALSE(Flag("FielderMidOff", "idle"));
  EXPECT_GT(Position("FielderMidOff").x, midOff.x) << "runs at the ball";
  match_test::ExpectNear(Position("FielderMidOn"), midOn);

  // Nearer mid-on now: he takes over and mid-off stands.
  Launch({between.x + 3, 0.1f, between.z}, {}, false);
  rt.RunFrames(1);
  EXPECT_EQ(ball->fielderObject, Fielder("FielderMidOn"));
  EXPECT_EQ(ball->OldChasingFielder, Fielder("FielderMidOn"));
  EXPECT_FALSE(Flag("FielderMidOff", "run"));
  EXPECT_TRUE(Flag("FielderMidOff", "idle"));
  EXPECT_TRUE(Flag("FielderMidOn", "run"));
  ExpectEndsWithin(gm->nextBallduration + 1);
}

TEST_F(Fielding, GroundBallIsPickedUpThrownAndTakenWithTheRunsMade) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  gm->BallInOver = 1;
  // Along the ground towards cover; the batsmen set off at once.
  Stand("FielderCover", kCoverInTheRing);
  Strike(Kind::Legal, {-0.3f, 0.04f, 19}, {-30.3f, 0, -17.5f});
  rt.RunFrames(1);
  ASSERT_TRUE(Shown("RunBtn"));
  Obj("RunBtn").GetComponent<engine::Button>()->Press();
  ASSERT_TRUE(gm->singleRun);

  ASSERT_TRUE(RunUntil([&] { return ball->BallCollect; }, 3)) << "picked up";
  const double pickedAt = rt.time().time;
  engine::GameObject* fielder = ball->fielderObject;
  ASSERT_NE(fielder, nullptr);
  EXPECT_GT(ball->groundBounce, 0);
  EXPECT_TRUE(Flag(fielder->name().c_str(), "grab"));
  EXPECT_FALSE(ball->ballMesh->enabled);
  EXPECT_TRUE(BallControllerScript::fielderBallThrowTowardKeeper);
  // It hangs above him, one step towards the keeper's end and lifted for the throw.
  const Vec3 at = fielder->transform().position();
  const Vec3 hung = ball->transform().position();
  EXPECT_NEAR(hung.x, at.x - 2, 1e-3f);
  EXPECT_NEAR(hung.z, at.z + 1, 1e-3f);
  EXPECT_GT(hung.y, 4);
  EXPECT_EQ(ball->rb->velocity().Length(), 0);

  ASSERT_TRUE(RunUntil([&] { return ball->ballMesh->enabled; }, 3)) << "thrown";
  EXPECT_NEAR(rt.time().time - pickedAt, 2.3, 1.5 / 60);
  const Vec3 toKeeper = (Position("KeeperLocation") - ball->transform().position()).Normalized();
  EXPECT_GT(engine::Dot(ball->rb->velocity().Normalized(), toKeeper), 0.99f);
  EXPECT_FALSE(Flag(fielder->name().c_str(), "grab")) << "the thrower stands";
  EXPECT_TRUE(FallbackPending());

  ASSERT_TRUE(RunUntil([] { return BallControllerScript::oneTimeCatchByKeeper; }, 2)) << "taken";
  const double takenAt = rt.time().time;
  EXPECT_LE(engine::Distance(ball->transform().position(), Position("KeeperLocation")), 3);
  EXPECT_EQ(AnimatorOf("Keeper").currentState(), "catch");
  EXPECT_FALSE(ball->ballMesh->enabled);
  EXPECT_FALSE(FallbackPending());
  EXPECT_EQ(gm->singleDouble, 1) << "one run completed before the take";
  EXPECT_EQ(gm->RunningScore, 1);
  EXPECT_EQ(gm->ScorePerBallShow[0]->text, "1");
  EXPECT_EQ(gm->Wickets, 0) << "the non-striker was home";

  // The keeper is put back 1.5 s after the take and the next ball set up 5 s after it.
  Obj("Keeper").transform().SetPosition({2, 0, 27});
  RunUntil([&] { return Position("Keeper").x == 0; }, 2);
  EXPECT_NEAR(rt.time().time - takenAt, 1.5, 1.5 / 60);
  match_test::ExpectNear(Position("Keeper"), gm->keeperPosition);
  RunUntilEnded(4);
  EXPECT_NEAR(rt.time().time - takenAt, 5, 1.5 / 60);
  ExpectEndsWithin(0);
  EXPECT_EQ(gm->RunningScore, 1) << "credited once";
}

TEST_F(Fielding, BallReachingAFielderInTheAirIsCaughtOnlyOnALegalBall) {
  for (Kind kind : {Kind::Legal, Kind::FreeHit, Kind::NoBall}) {
    SCOPED_TRACE(KindName(kind));
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    // A lob towards mid-off that comes down short of him as he runs in.
    Stand("FielderMidOff", kMidOffInTheRing);
    const Vec3 from{-0.3f, 1, 19};
    Vec3 towards = Position("FielderMidOff") - from;
    towards.y = 0;
    Strike(kind, from, towards.Normalized() * 17 + Vec3{0, 12, 0});
    ASSERT_TRUE(RunUntil([&] { return ball->BallCollect; }, 3)) << "held";
    const Vec3 held = ball->transform().position();
    EXPECT_LT(held.y, 7);
    EXPECT_GT(held.y, 0.3f) << "in the air";
    EXPECT_EQ(ball->groundBounce, 0);
    EXPECT_TRUE(Logged("Air"));
    EXPECT_TRUE(Flag(ball->fielderObject->name().c_str(), "grabAir"));
    EXPECT_FALSE(ball->ballMesh->enabled);
    EXPECT_EQ(ball->rb->velocity().Length(), 0);
    EXPECT_EQ(gm->Wickets, kind == Kind::Legal ? 1 : 0);
    EXPECT_EQ(BallControllerScript::stumpHitCheck, kind == Kind::Legal);
    EXPECT_EQ(FallbackPending(), kind != Kind::Legal);
    rt.RunSeconds(2);
    match_test::ExpectNear(ball->transform().position(), held);
    EXPECT_FALSE(BallControllerScript::fielderBallThrowTowardKeeper) << "never thrown back";
    if (kind == Kind::Legal) {
      EXPECT_TRUE(RunUntil([&] { return Shown("OutAnimationToPlay"); }, 3.2f));
    }
    ExpectEndsWithin(gm->nextBallduration + 1);
    EXPECT_EQ(gm->NoBallScore, kind == Kind::NoBall ? 1 : 0);
  }
}

// At 7 or higher the ball is beyond his hands: it flies on, and is caught
// once it comes down within reach.
TEST_F(Fielding, BallSevenHighFliesOnUntilItComesDown) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  // Dropping straight onto cover, who stands under it.
  const Vec3 cover = Position("FielderCover");
  Strike(Kind::Legal, {cover.x, 7.15f, cover.z}, {});
  ASSERT_TRUE(RunUntil([&] { return Logged("Air"); }, 1));
  EXPECT_GE(ball->transform().position().y, 7);
  EXPECT_FALSE(ball->BallCollect);
  EXPECT_EQ(gm->Wickets, 0);
  EXPECT_TRUE(ball->ballMesh->enabled);
  ASSERT_TRUE(RunUntil([&] { return ball->BallCollect; }, 1));
  EXPECT_LT(ball->transform().position().y, 7);
  EXPECT_EQ(gm->Wickets, 1);
  ExpectEndsWithin(9);
}

TEST_F(Fielding, GroundTouchesCountFarFromTheStrikerAndStopAtEleven) {
  struct Case {
    const char* name;
    Vec3 at;
    int groundBounce;
    int wickets;
  } cases[] = {
      // Resting within 6 of the striker: a fielder who reaches it takes it as a catch.
      {"near the striker", {-0.3f, 0.04f, 17}, 0, 1},
      {"far from him", {-0.3f, 0.04f, 5}, 11, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    // Within reach before the fallback reset ends the ball.
    Stand("FielderMidOff", kMidOffInTheRing);
    Strike(Kind::Legal, c.at, {});
    rt.RunSeconds(0.5f);
    EXPECT_EQ(ball->groundBounce, c.groundBounce);
    rt.RunSeconds(0.5f);
    EXPECT_EQ(ball->groundBounce, c.groundBounce);
    // The nearest fielder runs in from the ring, some 40 m, first.
    ExpectEndsWithin(gm->nextBallduration + 10);
    EXPECT_EQ(gm->Wickets, c.wickets);
  }
}

TEST_F(Fielding, BoundaryStopsTheChaseAndTheFieldersStand) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  Strike(Kind::Legal, {-0.3f, 0.04f, 19}, kDriveThroughTheGap);
  rt.RunFrames(30);
  engine::GameObject* chaser = ball->fielderObject;
  ASSERT_NE(chaser, nullptr);
  EXPECT_TRUE(Flag(chaser->name().c_str(), "run"));
  ASSERT_TRUE(RunUntil([] { return BallControllerScript::boundryHitCheck != 0; }, 6));
  const Vec3 stood = chaser->transform().position();
  rt.RunFrames(2);
  EXPECT_FALSE(Flag(chaser->name().c_str(), "run"));
  EXPECT_TRUE(Flag(chaser->name().c_str(), "idle"));
  match_test::ExpectNear(chaser->transform().position(), stood);
  EXPECT_FALSE(ball->BallCollect);
  ExpectEndsWithin(9);
}

// A return that stops short of the keeper leaves the fallback reset to end the ball.
TEST_F(Fielding, ThrowThatNeverReachesTheKeeperEndsByTheFallback) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  const double bowledAt = rt.time().time;
  Stand("FielderCover", kCoverInTheRing);
  Strike(Kind::Legal, {-0.3f, 0.04f, 19}, {-30.3f, 0, -17.5f});
  ASSERT_TRUE(RunUntil([&] { return ball->BallCollect; }, 3));
  ASSERT_TRUE(RunUntil([&] { return ball->ballMesh->enabled; }, 3));
  // It strikes something on the way and drops dead far from the keeper.
  rt.RunFrames(3);
  Launch(ball->transform().position(), {});
  ExpectEndsWithin(gm->nextBallduration + 1);
  EXPECT_NEAR(rt.time().time - bowledAt, gm->nextBallduration + 1, 1.5 / 60);
  EXPECT_FALSE(BallControllerScript::oneTimeCatchByKeeper);
  EXPECT_EQ(gm->RunningScore, 0);
}

// The ball put back while a fielder winds up is not thrown into the next delivery.
TEST_F(Fielding, ResetDuringTheThrowLeavesTheBallInPlace) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  Stand("FielderCover", kCoverInTheRing);
  Strike(Kind::Legal, {-0.3f, 0.04f, 19}, {-30.3f, 0, -17.5f});
  ASSERT_TRUE(RunUntil([&] { return ball->BallCollect; }, 3));
  gm->OnReset();
  ASSERT_TRUE(BallEnded());
  rt.RunSeconds(3);
  EXPECT_FALSE(ball->ballMesh->enabled);
  match_test::ExpectNear(ball->transform().position(), ball->defaultPosition, 1e-3f);
  EXPECT_EQ(ball->rb->velocity().Length(), 0);
}

TEST_F(Fielding, PracticeLeavesTheFieldStill) {
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(match_test::kPracticeBatting));
  ball = BallControllerScript::instance;
  const Vec3 cover = Position("FielderCover");
  Strike(Kind::Legal, {-0.3f, 0.04f, 19}, {-30.3f, 0, -17.5f});
  rt.RunSeconds(2);
  match_test::ExpectNear(Position("FielderCover"), cover);
  EXPECT_EQ(ball->groundBounce, 0);
  EXPECT_FALSE(ball->BallCollect);
  EXPECT_FALSE(Shown("RunBtn"));
  ExpectEndsWithin(gm->nextBallduration + 1);
}

}  // namespace
}  // namespace ball_test
