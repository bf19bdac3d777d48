// The start step of the match scene in each of its four situations.
#include <cmath>

#include "cricket_fixture.h"

namespace match_test {
namespace {

class StartStep : public CricketScene, public ::testing::WithParamInterface<Role> {
 protected:
  // Values the start step must overwrite, set after the load and before the first frame.
  void Dirty() {
    rt.time().timeScale = 0.5f;
    gm->runs = gm->Wickets = gm->overs = gm->singleDouble = 7;
    gm->fours = gm->sixes = gm->WideBallScore = gm->NoBallScore = 7;
    gm->BallInOver = 4;
    gm->lastBall = true;
    gm->singleRun = gm->doubleRun = gm->RunOutByKeeper = gm->BtnRunShow = true;
    GameManager::ThrowButtonPressed = GameManager::oneTimeWicketTaken = true;
    GameManager::WideBall = GameManager::NoBall = GameManager::FreeHit = true;
    GameManager::Loft = GameManager::GameOverCheck = true;
    for (const char* layer : {"PauseButtonCanvas", "MainControlCanvas", "battingRunsCanvas"})
      Obj(layer).SetActive(false);
  }
};

TEST_P(StartStep, ShowsTheLayersOfItsSituation) {
  const Role role = GetParam();
  ASSERT_NO_FATAL_FAILURE(Load(role));
  Dirty();
  rt.RunFrames(1);
  const bool match = !role.practice;

  EXPECT_EQ(Shown("TimeLineStadiumAtStart"), match);
  // The intro's start hook hides the playing objects at once.
  EXPECT_EQ(Shown("Cricketgame"), !match);
  EXPECT_EQ(Shown("NormalModeToActivate"), match);
  EXPECT_EQ(Shown("practiceModeToActivate"), !match);
  EXPECT_EQ(Shown("Playerdata"), role.bats || match) << "the batsman model";
  EXPECT_EQ(Shown("BattingCanvas"), role.bats);
  EXPECT_EQ(Shown("BallingCanvas"), !role.bats);
  EXPECT_EQ(Shown("LoftButton"), role.bats);
  for (const char* layer : {"PauseButtonCanvas", "MainControlCanvas", "battingRunsCanvas"})
    EXPECT_TRUE(Shown(layer)) << layer;
  // The start step shows the last information panel and moves on to the first.
  EXPECT_EQ(gm->ScoreCardLength, 4);
  EXPECT_EQ(gm->OtherInfoToShow, 0);
  EXPECT_FALSE(Shown("PerBallStrip"));
  EXPECT_FALSE(Shown("SpeedInfo"));
  EXPECT_FALSE(Shown("ExtrasInfo"));
  EXPECT_TRUE(Shown("TargetInfo"));
}

TEST_P(StartStep, ClearsThePerBallStateAndZeroesTheCountersOnlyInAMatch) {
  const Role role = GetParam();
  ASSERT_NO_FATAL_FAILURE(Load(role));
  Dirty();
  rt.RunFrames(1);

  EXPECT_EQ(rt.time().timeScale, 1);
  EXPECT_EQ(gm->BallInOver, 0);
  EXPECT_FALSE(gm->lastBall);
  EXPECT_FALSE(gm->singleRun || gm->doubleRun || gm->RunOutByKeeper || gm->BtnRunShow);
  EXPECT_FALSE(GameManager::ThrowButtonPressed || GameManager::oneTimeWicketTaken);
  EXPECT_FALSE(GameManager::WideBall || GameManager::NoBall || GameManager::FreeHit);
  EXPECT_FALSE(GameManager::Loft || GameManager::GameOverCheck);
  const int counters = role.practice ? 7 : 0;
  for (int value : {gm->Wickets, gm->overs, gm->singleDouble, gm->fours, gm->sixes,
                    gm->WideBallScore, gm->NoBallScore})
    EXPECT_EQ(value, counters);
  // The total is always recomputed from the counters it is made of.
  EXPECT_EQ(gm->runs,
            6 * gm->sixes + 4 * gm->fours + gm->RunningScore + gm->WideBallScore + gm->NoBallScore);
}

TEST_P(StartStep, RecordsThePlacesItsSituationRestores) {
  const Role role = GetParam();
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(role));
  const bool match = !role.practice;

  ExpectNear(gm->BallingSideOrignal, Position("BowlerPosition"));
  ASSERT_EQ(gm->BatsManLocation.size(), 2u);
  ExpectNear(gm->BatsManLocation[0], Position("NonStrikerLeft"));
  ExpectNear(gm->BatsManLocation[1], Position("NonStrikerRight"));
  // A bowling player places the marker himself: its place is kept only for the computer's aim.
  ExpectNear(gm->markerStartTouchPosition,
             role.practice && !role.bats ? engine::Vec3{} : Position("marker"));
  if (match) {
    ExpectNear(gm->keeperPosition, Position("Keeper"));
    ExpectSameRotation(gm->keeperRotation, Obj("Keeper").transform().rotation());
    ASSERT_EQ(gm->fielderTransformVal.size(), gm->fielderpos.size());
    ASSERT_EQ(gm->FielderRotation.size(), gm->fielderpos.size());
    for (size_t i = 0; i < gm->fielderpos.size(); ++i) {
      ExpectNear(gm->fielderTransformVal[i], gm->fielderpos[i]->transform().position());
      ExpectSameRotation(gm->FielderRotation[i], gm->fielderpos[i]->transform().rotation());
    }
  } else {
    ExpectNear(gm->keeperPosition, {});
    EXPECT_TRUE(gm->fielderTransformVal.empty());
    EXPECT_TRUE(gm->FielderRotation.empty());
  }
}

// The start step does not reset, and practice resets leave the players alone.
TEST_F(CricketScene, PracticeNeverPutsTheFieldBack) {
  for (const Role& role : {kPracticeBatting, kPracticeBowling}) {
    SCOPED_TRACE(role.name);
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(role));
    for (const char* name : {"FielderCover", "Keeper", "NonStrikerRight"})
      Obj(name).transform().SetPosition({5, 0, 5});
    gm->OnReset();
    rt.RunSeconds(2);
    for (const char* name : {"FielderCover", "Keeper", "NonStrikerRight"})
      ExpectNear(Position(name), {5, 0, 5});
  }
}

INSTANTIATE_TEST_SUITE_P(Roles, StartStep,
                         ::testing::Values(kPracticeBatting, kPracticeBowling, kMatchBatting,
                                           kMatchBowling),
                         RoleName);

}  // namespace
}  // namespace match_test
