// A complete match: the innings break, the reload of the scene with the sides
// swapped, and the result of the second innings against the carried target.
#include "ball/ball_controller.h"
#include "engine/animator.h"
#include "innings_fixture.h"

namespace match_test {
namespace {

using CompleteMatchTest = InningsScene;

// The break waits nextBallduration - 10 s after the first innings ends.
float BreakWait(const GameManager& gm) {
  return gm.nextBallduration - 10;
}

TEST_F(CompleteMatchTest, BreakShowsTheFirstInningsAndTheTarget) {
  struct Case {
    const char* name;
    bool bats;
    bool completeMatchFlag;
    bool wicket;
    const char* side;
  };
  const Case cases[] = {
      {"player bats, out", true, true, true, "Your Team"},
      {"player bowls, overs up", false, true, false, "Opponent Team"},
      // A cleared flag must not leave the first innings without an end.
      {"flag cleared", true, false, true, "Your Team"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({5, 2, 1, c.bats}));
    MainMenu::CompleteMatch = c.completeMatchFlag;
    SetRuns(20);
    gm->overs = c.wicket ? 1 : 2;
    gm->BallInOver = c.wicket ? 3 : 0;
    gm->Wickets = c.wicket ? 1 : 0;
    rt.RunFrames(1);
    EXPECT_EQ(MainMenu::TargetScore, 21);
    EXPECT_FALSE(MainMenu::isTargetSet) << "no target within the first innings";
    EXPECT_TRUE(GameManager::GameOverCheck) << "the last ball's reset prepares no other";

    // Runs still scored before the break count.
    SetRuns(23);
    rt.RunSeconds(BreakWait(*gm) - 0.1f);
    EXPECT_FALSE(BreakShown());
    EXPECT_EQ(MainMenu::TargetScore, 24);
    EXPECT_EQ(TextOf("TargetScoreDisplay"), "Target Score: 24");
    EXPECT_EQ(Count("Next_inning", "Inning_Complete"), 0);
    rt.RunSeconds(0.2f);
    ASSERT_TRUE(BreakShown());

    EXPECT_EQ(TextOf("userCountryNameNextInningsScreen"), c.side);
    EXPECT_EQ(TextOf("userCountryNextinningsScoreText"), "Runs: 23");
    EXPECT_EQ(TextOf("userOversPlayedNextinningsText"), c.wicket ? "Overs: 1" : "Overs: 2");
    EXPECT_EQ(TextOf("userWicketNextinningsTakenText"), c.wicket ? "Wickets: 1" : "Wickets: 0");
    EXPECT_EQ(TextOf("TargetScoreNextinningsScoreText"), "Target Score Is: 24");
    EXPECT_EQ(GameManager::TeamFirstCountryGameOverScore, 23);
    EXPECT_EQ(GameManager::TeamFirstOversPlayedGameOver, c.wicket ? 1 : 2);
    EXPECT_EQ(GameManager::TeamFirstWicketGameOverTaken, c.wicket ? 1 : 0);
    EXPECT_FALSE(Shown("MainControlCanvas"));
    EXPECT_FALSE(Shown("battingRunsCanvas"));
    EXPECT_EQ(Count("Next_inning", "Inning_Complete"), 1);

    // The counters are cleared, so the break is not asked for again.
    rt.RunSeconds(15);
    EXPECT_EQ(gm->overs, 0);
    EXPECT_EQ(gm->Wickets, 0);
    EXPECT_EQ(MainMenu::TargetScore, 24);
    EXPECT_EQ(Count("Next_inning", "Inning_Complete"), 1);
    EXPECT_FALSE(ResultShown());
    rt.services().analytics.Clear();
  }
}

// The first innings' last ball is bowled and ended before the break: the last
// legal ball of the overs (counted at its release when the player bowls, as it is
// prepared when he bats, when it still waits for the play button), and the
// wicket, whose out signal plays to its cut-scene.
TEST_F(CompleteMatchTest, BreakComesOnceTheLastBallIsOver) {
  struct Case {
    const char* name;
    bool bats;
    bool wicket;
  };
  const Case cases[] = {
      {"player bowls the last ball", false, false},
      {"player bats the last ball", true, false},
      {"a wicket", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({5, 2, 1, c.bats}));
    BallControllerScript* ball = BallControllerScript::instance;
    engine::Animator* umpire = Obj("Umpire").GetComponent<engine::Animator>();
    gm->overs = c.wicket ? 0 : 1;
    gm->BallInOver = c.wicket ? 2 : 5;
    if (c.bats) {
      // The computer's next delivery, prepared and counted.
      gm->OnReset();
      rt.RunSeconds(BreakWait(*gm) + 2);
      EXPECT_FALSE(BreakShown()) << "the last ball waits to be played";
      Tap("playbutton");
    } else {
      Tap("BowlButton");
    }
    EXPECT_EQ(gm->overs, c.wicket ? 0 : 2);
    bool launched = false, outSignal = false, outCutScene = false;
    int resets = 0;
    // Only the reset clears it: each clearing is one reset.
    GameManager::isBatPannelSwiped = true;
    auto countReset = [&] {
      if (GameManager::isBatPannelSwiped) return;
      ++resets;
      GameManager::isBatPannelSwiped = true;
    };
    const double released = rt.time().time;
    while (!BreakShown() && rt.time().time - released < 25) {
      if (c.wicket && ball->isBallThrown && !launched) gm->WicketFalls();
      launched |= ball->isBallThrown;
      outSignal |= umpire->GetBool("out");
      outCutScene |= Shown("OutAnimationToPlay");
      countReset();
      rt.RunFrames(1);
    }
    // The break may come on the frame of the reset.
    countReset();
    ASSERT_TRUE(BreakShown());
    EXPECT_TRUE(launched) << "the ball left the hand";
    EXPECT_EQ(resets, 1) << "and ended";
    EXPECT_EQ(outSignal, c.wicket);
    EXPECT_EQ(outCutScene, c.wicket);
    EXPECT_EQ(TextOf("userOversPlayedNextinningsText"), c.wicket ? "Overs: 0" : "Overs: 2");
    EXPECT_EQ(TextOf("userWicketNextinningsTakenText"), c.wicket ? "Wickets: 1" : "Wickets: 0");
  }
}

TEST_F(CompleteMatchTest, SecondInningsSwapsTheSidesAndChasesTheTarget) {
  ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({5, 2, 0, true}));
  SetRuns(23);
  gm->overs = 1;
  gm->Wickets = 1;
  RunUntil([&] { return BreakShown(); }, BreakWait(*gm) + 0.2f);
  const int loads = rt.scenes().loadCount();

  Tap("NextInningButton");
  EXPECT_EQ(rt.scenes().loadCount(), loads + 1) << "the scene is loaded again";
  EXPECT_EQ(rt.scene().name(), "Cricket");
  EXPECT_EQ(Count("Next_inning", "Inning_Complete"), 2);
  EXPECT_FALSE(MainMenu::battingValueToCheck) << "the sides change";
  EXPECT_TRUE(MainMenu::isTargetSet);
  ASSERT_NO_FATAL_FAILURE(TakeGameManager());
  rt.RunFrames(1);

  EXPECT_EQ(TextOf("TargetScoreDisplay"), "Target Score: 24");
  EXPECT_FALSE(BreakShown());
  EXPECT_TRUE(Shown("BallingCanvas"));
  EXPECT_EQ(gm->runs, 0);
  EXPECT_EQ(gm->overs, 0);
  EXPECT_EQ(gm->Wickets, 0);
  EXPECT_FALSE(GameManager::GameOverCheck);
  EXPECT_EQ(GameManager::TeamFirstCountryGameOverScore, 23);
  EXPECT_EQ(GameManager::TeamFirstOversPlayedGameOver, 1);
  EXPECT_EQ(GameManager::TeamFirstWicketGameOverTaken, 1);

  PlayIntro();
  rt.RunSeconds(3);
  EXPECT_FALSE(ResultShown()) << "the second innings plays until it ends";
  SetRuns(24);
  gm->overs = 1;
  rt.RunSeconds(5.1f);
  ASSERT_TRUE(ResultShown());
  EXPECT_EQ(TextOf("WinnerCountryNameDialog"), " YOU LOSE THE MATCH!");
  EXPECT_EQ(TextOf("userCountryNameGameOverScreen"), "Opponent Team");
  EXPECT_EQ(TextOf("userCountryGameOverScoreText"), "Score:24");
  EXPECT_EQ(TextOf("userOversPlayedGameOverText"), "Over:1");
  EXPECT_EQ(TextOf("userWicketGameOverTakenText"), "Wickets:0");
  EXPECT_EQ(TextOf("OpponentCountryNameGameOverScreen"), "Your Team");
  EXPECT_EQ(TextOf("opponentCountryGameOverScoreText"), "Score:23");
  EXPECT_EQ(TextOf("opponentOversPlayedGameOverText"), "Overs:1");
  EXPECT_EQ(TextOf("opponentWicketGameOverTakenText"), "Wickets:1");
  EXPECT_EQ(Count("Match_Result", "Match_Complete"), 1);
}

}  // namespace
}  // namespace match_test
