// The scoreboard on the real match scene: the total, the extras texts and the
// per-ball strip.
#include <gtest/gtest.h>

#include "ball/ball_controller.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "match/class_wide_state.h"
#include "match/game_components.h"
#include "match/game_manager.h"
#include "match/game_scenes.h"
#include "menu/main_menu.h"

namespace {

class Scoring : public ::testing::Test {
 protected:
  Scoring() {
    ResetClassWideState();
    MainMenu::battingValueToCheck = true;
    MainMenu::modeValueToCheck = 1;
    MainMenu::oversValueToCheck = 5;
    RegisterGameComponents(rt.registry());
    RegisterGameScenes(rt.scenes());
    auto r = rt.scenes().LoadNow("Cricket");
    EXPECT_TRUE(r) << r.error;
    gm = GameManager::instance;
  }
  ~Scoring() override { ResetClassWideState(); }
  std::string Box(int i) const { return gm->ScorePerBallShow[i]->text; }

  engine::Runtime rt;
  GameManager* gm = nullptr;
};

TEST_F(Scoring, TotalOfBoundariesRunsAndExtras) {
  ASSERT_NE(gm, nullptr);
  gm->addFours();
  gm->addFours();
  gm->addSixes();
  gm->singleDouble = 2;
  gm->AddRunningScore();
  gm->singleDouble = 1;
  gm->AddRunningScore();
  gm->AddWideBall();
  gm->AddNoBall();
  gm->totalRuns();
  EXPECT_EQ(gm->runs, 19);
  EXPECT_EQ(gm->ScoreToShow->text, "19 - 0");
  EXPECT_EQ(gm->WideBallShowText->text, "1");
  EXPECT_EQ(gm->NoBallShowText->text, "1");
  gm->WicketTaken();
  gm->totalRuns();
  EXPECT_EQ(gm->ScoreToShow->text, "19 - 1");
}

TEST_F(Scoring, EachBallLandsInItsBoxAndTheSixthInTheLast) {
  // After the count of ball n of the over, BallInOver is n (the sixth sets 0 and lastBall).
  struct Step {
    int ballInOver;
    bool lastBall;
    char16_t outcome;
    int box;
  } steps[] = {{1, false, u'1', 0}, {2, false, u'4', 1}, {3, false, u'.', 2},
               {4, false, u'6', 3}, {5, false, u'2', 4}, {0, true, u'W', 5}};
  for (const Step& s : steps) {
    gm->BallInOver = s.ballInOver;
    gm->lastBall = s.lastBall;
    gm->PerBollScoreShow = s.outcome;
    gm->EachBallScoreUpdate();
    EXPECT_EQ(Box(s.box), std::string(1, static_cast<char>(s.outcome))) << "box " << s.box;
  }
  // Until the strip is wiped, lastBall still sends the new over's first ball to the last box.
  gm->BallInOver = 1;
  gm->lastBall = true;
  gm->PerBollScoreShow = u'4';
  gm->EachBallScoreUpdate();
  EXPECT_EQ(Box(5), "4");
}

TEST_F(Scoring, AnExtraAfterTheStripWasWipedWritesNothing) {
  for (int i = 0; i < 6; ++i) gm->ScorePerBallShow[i]->text = ".";
  gm->BallInOver = 0;
  gm->lastBall = false;
  gm->PerBollScoreShow = u'1';
  gm->AddWideBall();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Box(i), ".");
  EXPECT_EQ(gm->WideBallScore, 1);
}

TEST_F(Scoring, ReturnedBallShowsDotsAndRuns) {
  struct Case {
    bool singleRun;
    int singleDouble;
    bool wide;
    bool boundary;
    int runningAfter;
    char16_t shown;
  } cases[] = {
      {false, 0, false, false, 0, u'.'},  // nothing attempted
      {true, 1, false, false, 1, u'1'},   // one run completed
      {true, 2, true, false, 2, u'.'},    // runs off a wide still show a dot, but count
      {true, 1, false, true, 0, u'1'},    // runs on a boundary ball are not credited
  };
  for (const Case& c : cases) {
    gm->RunningScore = 0;
    gm->BallInOver = 3;
    gm->lastBall = false;
    gm->singleRun = c.singleRun;
    gm->singleDouble = c.singleDouble;
    GameManager::WideBall = c.wide;
    GameManager::NoBall = false;
    BallControllerScript::boundryHitCheck = c.boundary ? 1 : 0;
    gm->PerBollScoreShow =
        c.singleDouble == 0 ? u'.' : static_cast<char16_t>(u'0' + c.singleDouble);
    gm->AddRunningScore();
    gm->DotBall();
    EXPECT_EQ(gm->RunningScore, c.runningAfter);
    EXPECT_EQ(Box(2), std::string(1, static_cast<char>(c.shown)));
  }
}

}  // namespace
