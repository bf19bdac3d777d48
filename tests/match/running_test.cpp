// Running between wickets on the real match scene: the batsmen's moves, the
// run buttons, the computer's running and the two run-outs.
#include "ball/ball_scene.h"

namespace match_test {
namespace {

using ball_test::Kind;
using engine::Vec3;

// Drives the run-outs and the running on top of the ball scene. The pitch runs along z: the
// non-striker's ground is below 5 at his own end and above 19 at the other, and the striker runs
// the opposite way.
class Running : public ball_test::BallScene {
 protected:
  // The first entry speaks for the whole list, which `PlaceNonStriker` keeps at one z.
  engine::GameObject& NonStriker() { return *gm->secondBatsMan[0]; }
  float NonStrikerZ() { return NonStriker().transform().position().z; }
  float StrikerZ() { return gm->Playerdata->transform().position().z; }
  // Moves along the pitch alone; each figure keeps its own x and height.
  void PlaceNonStriker(float z) {
    for (engine::GameObject* b : gm->secondBatsMan) {
      Vec3 p = b->transform().position();
      b->transform().SetPosition({p.x, p.y, z});
    }
  }
  // Fails on a hidden button instead of pressing it, since a player could not reach it either.
  // Callers wrap it so that this failure also ends their test.
  void Press(const char* button) {
    ASSERT_TRUE(Shown(button)) << button;
    Obj(button).GetComponent<engine::Button>()->Press();
  }
  bool KeeperStumps() { return Flag("Keeper", "stump"); }
};

// Out of his ground strictly between z 5 and 19 when the keeper holds the return.
TEST_F(Running, KeeperRunsOutANonStrikerOutOfHisGround) {
  // 5.1 and 18.9 lie just inside the stretch and give a wicket, while 5 and 19 themselves count as
  // home.
  struct Case {
    float z;
    bool out;
  } cases[] = {{12, true}, {5.1f, true}, {18.9f, true}, {4, false},
               {5, false}, {19, false},  {20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    // A new match for each row, so that wickets, strip and flags start from nothing.
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    BeginDelivery(Kind::Legal);
    // With one ball bowled, the outcome goes into the first box of the strip.
    gm->BallInOver = 1;
    // A run-out needs a run in progress and the ball in the keeper's hands; both are set by hand,
    // so that the position alone decides.
    gm->singleRun = true;
    BallControllerScript::oneTimeCatchByKeeper = true;
    PlaceNonStriker(c.z);
    const int sounds = Sounds("bat_hit");
    gm->keeperCheckAfterRun();
    EXPECT_EQ(KeeperStumps(), c.out);
    EXPECT_EQ(gm->RunOutByKeeper, c.out);
    EXPECT_EQ(gm->Wickets, c.out ? 1 : 0);
    EXPECT_EQ(gm->ScorePerBallShow[0]->text, c.out ? "W" : ".");
    EXPECT_EQ(GameManager::oneTimeWicketTaken, c.out);
    EXPECT_EQ(Sounds("bat_hit") - sounds, c.out ? 1 : 0) << "the wicket sound";
    // One of the two ends the delivery: without a wicket the fallback stays pending, and with one
    // it gives way to the out signal counted below.
    EXPECT_EQ(FallbackPending(), !c.out);
    EXPECT_EQ(rt.scheduler().CountOwnedBy(ball), c.out ? 1 : 0) << "the out signal";
    // Once given, the run-out is not looked at again.
    gm->keeperCheckAfterRun();
    EXPECT_EQ(gm->Wickets, c.out ? 1 : 0);
    // The run is ended by hand before time goes on, so the batsman is not left running while the
    // delivery finishes.
    gm->singleRun = false;
    ExpectEndsWithin(gm->nextBallduration + 1);
  }
}

TEST_F(Running, NoSecondWicketOnADeliveryThatHasOne) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  BeginDelivery(Kind::Legal);
  // Stands for a wicket already given on this ball. The run-out is still noted below, but it must
  // neither add a wicket nor take away the fallback that ends the delivery.
  GameManager::oneTimeWicketTaken = true;
  gm->singleRun = true;
  BallControllerScript::oneTimeCatchByKeeper = true;
  PlaceNonStriker(12);
  gm->keeperCheckAfterRun();
  EXPECT_TRUE(gm->RunOutByKeeper);
  EXPECT_EQ(gm->Wickets, 0);
  EXPECT_TRUE(FallbackPending());
  gm->singleRun = false;
  ExpectEndsWithin(gm->nextBallduration + 1);
}

// A fielder's return breaking the bowler's wicket.
TEST_F(Running, DirectHitRunsOutANonStrikerOutOfHisGround) {
  // The first and last rows share z 10 and differ in the throw alone, so they show that a ball
  // straight off the bat runs nobody out.
  struct Case {
    const char* name;
    float z;
    bool thrown;  // the ball comes from a fielder's throw
    bool out;
  } cases[] = {
      {"short of his ground", 10, true, true},
      {"home", 19, true, false},
      {"not yet left", 4, true, false},
      {"before any throw", 10, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    // The ball starts 0.6 beside the middle and moves at 12 a second, so it is at the stumps after
    // 0.05 s, well before the six frames are over.
    Strike(Kind::Legal, {0.6f, 0.35f, 0}, {-12, 0, 0});
    BallControllerScript::fielderBallThrowTowardKeeper = c.thrown;
    PlaceNonStriker(c.z);
    const Vec3 keeperFacing = Obj("Keeper").transform().forward();
    rt.RunFrames(6);
    EXPECT_EQ(gm->RunOutByKeeper, c.out);
    EXPECT_EQ(gm->Wickets, c.out ? 1 : 0);
    // The wicket was broken by the ball, so the keeper's own stumping move must not play, even
    // when the batsman is out.
    EXPECT_FALSE(KeeperStumps());
    if (c.thrown) {
      // The thrown ball loses its speed at the stumps and then falls under gravity; a struck one
      // keeps moving.
      EXPECT_LT(std::abs(ball->rb->velocity().x), 1) << "it drops at the stumps";
      EXPECT_TRUE(ball->rb->useGravity());
    } else {
      EXPECT_GT(ball->rb->velocity().Length(), 1) << "it bounces off";
    }
    if (c.out) {
      EXPECT_FALSE(FallbackPending());
      // He turns to the striker, level with the ground.
      const Vec3 f = Obj("Keeper").transform().forward();
      EXPECT_NEAR(f.y, 0, 1e-4f);
      // A flat direction alone could also be the old one, so he must have turned from where he
      // faced before.
      EXPECT_GT(engine::Distance(f, keeperFacing), 1e-3f);
    }
    ExpectEndsWithin(gm->nextBallduration + 1);
  }
}

// A run completed before the keeper takes the return on the second run counts
// first; the run-out then fills the same box.
TEST_F(Running, RunOutOnTheSecondRunAfterTheFirstWasCredited) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  gm->BallInOver = 1;
  // Cover in the ring: his return beats the second run.
  Stand("FielderCover", ball_test::kCoverInTheRing);
  Strike(Kind::Legal, {-0.3f, 0.04f, 19}, {-30.3f, 0, -17.5f});
  // One frame for the struck ball to bring up the run button.
  rt.RunFrames(1);
  ASSERT_NO_FATAL_FAILURE(Press("RunBtn"));
  // The button for the second run appears when the first has been made, which is why one run is
  // counted right after it.
  ASSERT_TRUE(RunUntil([&] { return Shown("DoubleScoreBtn"); }, 3));
  EXPECT_EQ(gm->singleDouble, 1);
  ASSERT_NO_FATAL_FAILURE(Press("DoubleScoreBtn"));
  ASSERT_TRUE(RunUntil([] { return BallControllerScript::oneTimeCatchByKeeper; }, 4));
  // The keeper has the ball now; the next frame looks at the batsman and gives the run-out.
  rt.RunFrames(1);
  // The first run stays in the score although the strip shows W in its place.
  EXPECT_EQ(gm->RunningScore, 1);
  EXPECT_EQ(gm->Wickets, 1);
  EXPECT_EQ(gm->ScorePerBallShow[0]->text, "W");
  EXPECT_TRUE(KeeperStumps());
  // The second run is not credited once he is out.
  rt.RunSeconds(2);
  // Two more seconds would be enough to reach the far end, so a count still at 1 shows that the
  // second run was dropped.
  EXPECT_EQ(gm->singleDouble, 1);
  ExpectEndsWithin(gm->nextBallduration + 1);
}

// Runs completed after a boundary add nothing, and the strip keeps the boundary: the keeper
// taking the return must not turn the "6" into a "1" or "2".
TEST_F(Running, RunsAfterABoundaryLeaveItsOutcomeInTheStrip) {
  for (int boundary : {4, 6}) {
    SCOPED_TRACE(boundary);
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    BeginDelivery(Kind::Legal);
    gm->BallInOver = 1;
    gm->RunButtonShowEveryBall();
    // The run is started before the boundary is given, so both runs are completed after it.
    ASSERT_NO_FATAL_FAILURE(Press("RunBtn"));
    BallControllerScript::boundryHitCheck = 1;
    boundary == 6 ? gm->addSixes() : gm->addFours();
    const std::string shown = std::to_string(boundary);
    ASSERT_EQ(gm->ScorePerBallShow[0]->text, shown);
    ASSERT_TRUE(RunUntil([&] { return gm->singleDouble == 1; }, 3));
    ASSERT_NO_FATAL_FAILURE(Press("DoubleScoreBtn"));
    ASSERT_TRUE(RunUntil([&] { return gm->singleDouble == 2; }, 4));
    // What follows when the keeper takes the return, called directly: neither the runs nor the dot
    // may write over the box.
    gm->AddRunningScore();
    gm->DotBall();
    EXPECT_EQ(gm->RunningScore, 0);
    EXPECT_EQ(gm->ScorePerBallShow[0]->text, shown);
    gm->totalRuns();
    // The total is the boundary alone: 6, not 6 + 2.
    EXPECT_EQ(gm->runs, boundary);
  }
}

TEST_F(Running, RunCancelRunGoesOutBackAndOutAgain) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  gm->RunButtonShowEveryBall();
  const int clicks = Sounds("click");
  // Distances are measured from where the two stand in the scene, not from fixed places.
  const float nonStrikerStart = NonStrikerZ();
  const float strikerStart = StrikerZ();

  ASSERT_NO_FATAL_FAILURE(Press("RunBtn"));
  EXPECT_EQ(Sounds("click"), clicks + 1);
  EXPECT_FALSE(Shown("RunBtn"));
  EXPECT_TRUE(Shown("CancelRunBtn"));
  auto* striker = gm->Playerdata->GetComponentInChildren<engine::Animator>();
  EXPECT_EQ(striker->currentState(), "runing");
  rt.RunSeconds(1);
  EXPECT_NEAR(NonStrikerZ(), nonStrikerStart + 7, 0.15f) << "out at 7 a second";
  // The batsmen cross: the same 7 units, but towards lower z.
  EXPECT_NEAR(StrikerZ(), strikerStart - 7, 0.15f);

  ASSERT_NO_FATAL_FAILURE(Press("CancelRunBtn"));
  EXPECT_TRUE(Shown("RunBtn"));
  EXPECT_FALSE(Shown("DoubleScoreBtn"));
  rt.RunSeconds(0.5f);
  // Half a second back at 7 a second takes 3.5 off the 7 gained.
  EXPECT_NEAR(NonStrikerZ(), nonStrikerStart + 3.5f, 0.15f) << "back";

  ASSERT_NO_FATAL_FAILURE(Press("RunBtn"));
  rt.RunSeconds(0.5f);
  EXPECT_NEAR(NonStrikerZ(), nonStrikerStart + 7, 0.15f) << "out again";
  EXPECT_EQ(gm->singleDouble, 0) << "no run until he makes his ground";

  ASSERT_TRUE(RunUntil([&] { return gm->singleDouble == 1; }, 3));
  // The run counts once he is at 19.5 or beyond, so the half-made and cancelled stretches above
  // added nothing.
  EXPECT_GE(NonStrikerZ(), 19.5f);
  EXPECT_EQ(gm->PerBollScoreShow, u'1');
  EXPECT_FALSE(Shown("CancelRunBtn"));
  EXPECT_TRUE(Shown("DoubleScoreBtn"));

  ASSERT_NO_FATAL_FAILURE(Press("DoubleScoreBtn"));
  EXPECT_TRUE(Shown("CancelRunBtn"));
  ASSERT_TRUE(RunUntil([&] { return gm->singleDouble == 2; }, 4));
  // The second run goes the other way, so he makes his ground at low z this time.
  EXPECT_LT(NonStrikerZ(), 5);
  EXPECT_EQ(gm->PerBollScoreShow, u'2');
  // No button is left, and both stay at their ends.
  rt.RunSeconds(1);
  EXPECT_FALSE(Shown("RunBtn") || Shown("CancelRunBtn") || Shown("DoubleScoreBtn"));
  // After two runs each is back at the end he started from; a second without buttons must not move
  // them.
  EXPECT_NEAR(NonStrikerZ(), 2.5f, 0.15f);
  EXPECT_NEAR(StrikerZ(), 20, 0.15f);
  const Vec3 e = NonStriker().transform().eulerAngles();
  EXPECT_NEAR(std::abs(e.y), 0, 0.5f) << "turned to set off again";

  gm->OnReset();
  EXPECT_FALSE(gm->singleRun);
  EXPECT_FALSE(Shown("RunBtn") || Shown("CancelRunBtn") || Shown("DoubleScoreBtn"));
}

// `fromStriker` is the distance along the pitch from the striker to a ball at rest, on either side
// of the 6 at which the computer starts to run.
TEST_F(Running, ComputerRunsOnlyForABallSixFromTheStriker) {
  struct Case {
    const char* name;
    float fromStriker;
    bool runs;
  } cases[] = {{"at his feet", 5.9f, false}, {"six away", 6.1f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartMatch(kMatchBowling));
    const Vec3 s = gm->Playerdata->transform().position();
    Strike(Kind::FreeHit, {s.x, 0.04f, s.z - c.fromStriker}, {});
    // Without gravity the resting ball stays where it was put, so the distance under test does not
    // change.
    ball->rb->SetUseGravity(false);
    rt.RunFrames(1);
    EXPECT_EQ(gm->singleRun, c.runs);
    EXPECT_EQ(gm->AiOneTimeRunning, c.runs);
    EXPECT_EQ(Shown("ScoreImage"), c.runs);
    if (c.runs) {
      // The distance for a second run is drawn as the first one starts, and it is one of these
      // two.
      EXPECT_TRUE(gm->runningRangeDistance == 15 || gm->runningRangeDistance == 25);
      EXPECT_LT(StrikerZ(), s.z) << "off down the pitch";
    }
    // The nearest fielder runs in from the ring, some 40 m, to end it.
    ExpectEndsWithin(gm->nextBallduration + 10);
  }
}

// Once the first run is made, the computer goes again if the return has begun
// and the ball is farther than its drawn distance; it never turns back.
TEST_F(Running, ComputerGoesForASecondRunOnlyOnAFarReturn) {
  // Each of the last two rows takes away one condition, the completed first run or the return,
  // while the ball is far enough in all three.
  struct Case {
    const char* name;
    float nonStrikerZ;
    bool throwBegun;
    bool second;
  } cases[] = {
      {"first made, return begun", 19.6f, true, true},
      {"first not yet made", 18, true, false},
      {"no return yet", 19.6f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartMatch(kMatchBowling));
    const Vec3 s = gm->Playerdata->transform().position();
    // 30 away is beyond both distances that can be drawn, 15 and 25, so the result does not hang
    // on the draw.
    Strike(Kind::FreeHit, {s.x, 0.04f, s.z - 30}, {});
    ball->rb->SetUseGravity(false);
    PlaceNonStriker(c.nonStrikerZ);
    // The first call starts the run and draws the distance; the second, with the return begun or
    // not, decides about going again.
    gm->AIRunningAutomatic();
    BallControllerScript::fielderBallThrowTowardKeeper = c.throwBegun;
    gm->AIRunningAutomatic();
    // The flag that tells here whether he has set off on the second run.
    EXPECT_EQ(gm->singleRunCancel, c.second);
    ExpectEndsWithin(gm->nextBallduration + 1);
  }
}

// The shorter second-run distance is drawn less often the harder the game.
TEST_F(Running, ComputersSecondRunDistanceByDifficulty) {
  ASSERT_NO_FATAL_FAILURE(StartMatch(kMatchBowling));
  const Vec3 s = gm->Playerdata->transform().position();
  Strike(Kind::FreeHit, {s.x, 0.04f, s.z - 30}, {});
  ball->rb->SetUseGravity(false);
  // Over 4000 draws a share of 0.31 strays by about 0.007, so the tolerance of 0.03 is wide enough
  // for chance and still far too narrow to mistake one level for the next, 0.10 away.
  const float shortShare[] = {0.31f, 0.21f, 0.11f};
  for (int d = 0; d < 3; ++d) {
    MainMenu::difficultyValueToCheck = d;
    int shortDraws = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
      // The draw is made once per run; clearing the flag lets the next call draw again.
      gm->AiOneTimeRunning = false;
      gm->AIRunningAutomatic();
      ASSERT_TRUE(gm->runningRangeDistance == 15 || gm->runningRangeDistance == 25);
      if (gm->runningRangeDistance == 15) ++shortDraws;
    }
    EXPECT_NEAR(static_cast<float>(shortDraws) / n, shortShare[d], 0.03f) << "difficulty " << d;
  }
  // Ends the run the loop has left on, so that the delivery can finish.
  gm->singleRun = false;
  ExpectEndsWithin(gm->nextBallduration + 1);
}

TEST_F(Running, RunButtonHidesOnlyInAMatch) {
  for (const Role& role : {kMatchBatting, kPracticeBatting}) {
    SCOPED_TRACE(role.name);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(role));
    // Shown by hand first, so that hiding it has something to act on; in practice it must still be
    // there afterwards.
    Obj("RunBtn").SetActive(true);
    gm->runButonHide();
    EXPECT_EQ(Shown("RunBtn"), role.practice);
  }
}

}  // namespace
}  // namespace match_test
