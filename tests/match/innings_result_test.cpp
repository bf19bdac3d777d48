// The result panel: both rows and the verdict for a played chase and for a
// simulated reply, the figures of the generated first innings, and a result
// that is filled only once.
#include <set>

#include "innings_fixture.h"

namespace match_test {
namespace {

using ResultTest = InningsScene;

using innings::kLose;
using innings::kOpponentTeam;
using innings::kWin;
using innings::kYourTeam;

// Modes 3 and 4: the innings played is the second one.
TEST_F(ResultTest, PlayedChaseIsWonByReachingTheTarget) {
  // `runsFromTarget` is added to the target the match has drawn, and `wait` is the delay in
  // seconds from the end of the innings to the panel: 5 when the target is reached, 6 when a
  // wicket ends it.
  struct Case {
    const char* name;
    int mode;
    bool bats;
    int runsFromTarget;
    bool wicket;
    float wait;
    const char* secondRow;
    const char* firstRow;
    const char* verdict;
  };
  const Case cases[] = {
      {"batting, target exactly", 3, true, 0, false, 5, kYourTeam, kOpponentTeam, kWin},
      {"batting, one short, out", 3, true, -1, true, 6, kYourTeam, kOpponentTeam, kLose},
      {"bowling, target exactly", 4, false, 0, false, 5, kOpponentTeam, kYourTeam, kLose},
      {"bowling, one short, out", 4, false, -1, true, 6, kOpponentTeam, kYourTeam, kWin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({c.mode, 5, 1, c.bats}));
    // The target is drawn anew at each start, so the runs are worked out from it here and not
    // written into the table.
    const int runs = MainMenu::TargetScore + c.runsFromTarget;
    SetRuns(runs);
    gm->overs = 3;
    gm->BallInOver = 4;
    if (c.wicket) gm->Wickets = 1;
    // The two steps close in on the delay from both sides: for a wait of 5 s the panel must be
    // absent at 4.9 s and present at 5.1 s.
    rt.RunSeconds(c.wait - 0.1f);
    ASSERT_FALSE(ResultShown());
    rt.RunSeconds(0.2f);
    ASSERT_TRUE(ResultShown());

    EXPECT_EQ(TextOf("WinnerCountryNameDialog"), c.verdict);
    // The widgets named after the user hold the second innings, whichever side played it: in mode
    // 4 that is the opponent's chase.
    EXPECT_EQ(TextOf("userCountryNameGameOverScreen"), c.secondRow);
    EXPECT_EQ(TextOf("OpponentCountryNameGameOverScreen"), c.firstRow);
    EXPECT_EQ(TextOf("userCountryGameOverScoreText"), "Score:" + std::to_string(runs));
    // Whole overs alone are shown: 3 overs and 4 balls read as 3.
    EXPECT_EQ(TextOf("userOversPlayedGameOverText"), "Over:3");
    EXPECT_EQ(TextOf("userWicketGameOverTakenText"), c.wicket ? "Wickets:1" : "Wickets:0");
    // The target is one more than the first innings, so that row must show the target less one.
    EXPECT_EQ(TextOf("opponentCountryGameOverScoreText"),
              "Score:" + std::to_string(MainMenu::TargetScore - 1));
    EXPECT_EQ(TextOf("opponentOversPlayedGameOverText"), "Overs:5");
    EXPECT_EQ(TextOf("GameOverMatchSummoryText"), " One Wicket Match ");
  }
}

TEST_F(ResultTest, TwentyOverChaseShowsTheGeneratedFirstInnings) {
  std::set<int> wickets;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    // Seeded before the start, because the first innings is generated while the match is being set
    // up.
    rt.random().Seed(seed);
    ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({3, 20, 0, true}));
    // In a one-wicket match this ends the chase, and the panel follows after the 6 s wait.
    gm->Wickets = 1;
    rt.RunSeconds(6.1f);
    ASSERT_TRUE(ResultShown());
    EXPECT_EQ(TextOf("opponentOversPlayedGameOverText"), "Overs:20");
    EXPECT_EQ(NumberAfter("opponentCountryGameOverScoreText", "Score:"), MainMenu::TargetScore - 1);
    const int w = NumberAfter("opponentWicketGameOverTakenText", "Wickets:");
    EXPECT_GE(w, 1);
    EXPECT_LT(w, 6);
    wickets.insert(w);
  }
  // A constant from 1 to 5 would pass the range checks above, so two different values are asked
  // for over the 40 seeds.
  EXPECT_GT(wickets.size(), 1u) << "drawn, not fixed";
}

// Modes 1 and 2: the second side's score lies 1 to 4 runs either side of the
// first side's, on the side of the verdict; a tie with the target goes to the player.
TEST_F(ResultTest, SimulatedReplyDecidesTheVerdict) {
  // `replyFromTarget` places the simulated reply against the target of 31, and `marginSign` is the
  // sign of the shown second score less the first. With -7 the reply is 24, the verdict goes to
  // the first side and the panel must show 26 to 29.
  struct Case {
    int mode;
    bool bats;
    int replyFromTarget;
    const char* verdict;
    int marginSign;
  };
  const Case cases[] = {
      {1, true, 1, kLose, +1},   {1, true, 0, kWin, -1},  {2, true, -7, kWin, -1},
      {1, false, -1, kLose, -1}, {2, false, 0, kWin, +1}, {1, false, 9, kWin, +1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.bats ? " batting" : " bowling")
                                    << ", reply " << c.replyFromTarget << " from the target");
    ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({c.mode, 5, 1, c.bats}));
    SetRuns(30);
    gm->overs = 2;
    gm->Wickets = 1;
    // One frame lets the end of the innings be noticed and the target become 30 + 1.
    rt.RunFrames(1);
    ASSERT_EQ(MainMenu::TargetScore, 31);
    // Put in after that frame, so that the verdict is taken from this reply and not from a drawn
    // one.
    gm->scoreMadeByPlayerAI = 31 + c.replyFromTarget;
    rt.RunSeconds(6.1f);
    ASSERT_TRUE(ResultShown());

    EXPECT_EQ(TextOf("WinnerCountryNameDialog"), c.verdict);
    EXPECT_EQ(TextOf("OpponentCountryNameGameOverScreen"), c.bats ? kYourTeam : kOpponentTeam);
    EXPECT_EQ(TextOf("userCountryNameGameOverScreen"), c.bats ? kOpponentTeam : kYourTeam);
    EXPECT_EQ(TextOf("opponentCountryGameOverScoreText"), "Score:30");
    EXPECT_EQ(TextOf("opponentOversPlayedGameOverText"), "Overs:2");
    EXPECT_EQ(TextOf("opponentWicketGameOverTakenText"), "Wickets:1");
    // The shown score is drawn around the first innings and is not the reply itself: a reply of 40
    // still shows 31 to 34. Multiplying by the sign folds both directions into 1 to 4, and equal
    // scores fail.
    const int margin = NumberAfter("userCountryGameOverScoreText", "Score:") - 30;
    EXPECT_GE(margin * c.marginSign, 1);
    EXPECT_LE(margin * c.marginSign, 4);
    EXPECT_EQ(TextOf("userOversPlayedGameOverText"), "Over:5");
    const int replyWickets = NumberAfter("userWicketGameOverTakenText", "Wickets:");
    EXPECT_TRUE(replyWickets == 0 || replyWickets == 1) << replyWickets;
  }
}

TEST_F(ResultTest, SimulatedMarginTakesEveryValueFromOneToFour) {
  ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({1, 3, 0, true}));
  // Score and target are set as a pair, since `GameOverResult` is called here without an innings
  // being played.
  GameManager::TeamFirstCountryGameOverScore = 50;
  MainMenu::TargetScore = 51;
  gm->scoreMadeByPlayerAI = 80;
  std::set<int> margins;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    rt.random().Seed(seed);
    // With this flag left set, the later calls would change nothing and one margin would be
    // collected 200 times.
    MainMenu::GameOverResultShow = false;
    gm->GameOverResult();
    margins.insert(gm->SecondTeamCountryGameOverScore - 50);
  }
  // The parentheses keep the commas of the braces from splitting the macro's arguments.
  EXPECT_EQ(margins, (std::set<int>{1, 2, 3, 4}));
}

// The last ball is played during the wait: its runs count in the first innings.
TEST_F(ResultTest, SimulatedReplyCountsTheLastBallsRuns) {
  ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({2, 2, 0, false}));
  SetRuns(12);
  // Two overs of two are gone, so the innings is over and the wait begins, with 12 runs on the
  // board.
  gm->overs = 2;
  rt.RunSeconds(5);
  SetRuns(16);
  gm->Wickets = 1;
  // 5 + 6.1 = 11.1 s after the last over ended, just past its wait.
  rt.RunSeconds(6.1f);
  ASSERT_TRUE(ResultShown()) << "the last over waits 11 s, whatever comes after";
  EXPECT_EQ(TextOf("opponentCountryGameOverScoreText"), "Score:16");
  EXPECT_EQ(TextOf("opponentWicketGameOverTakenText"), "Wickets:1");
  // 16 + 1: the target follows the late runs too, where the score at the start of the wait would
  // have given 13.
  EXPECT_EQ(MainMenu::TargetScore, 17);
}

TEST_F(ResultTest, SecondResultChangesNothing) {
  const char* texts[] = {"WinnerCountryNameDialog",           "userCountryNameGameOverScreen",
                         "OpponentCountryNameGameOverScreen", "userCountryGameOverScoreText",
                         "userOversPlayedGameOverText",       "userWicketGameOverTakenText",
                         "opponentCountryGameOverScoreText",  "opponentOversPlayedGameOverText",
                         "opponentWicketGameOverTakenText",   "GameOverMatchSummoryText"};
  // Mode 1 draws the second score when the result is filled, so a second filling could draw
  // another; mode 3 takes it from the innings played.
  for (int mode : {1, 3}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({mode, 2, 0, true}));
    gm->Wickets = 1;
    rt.RunSeconds(6.1f);
    ASSERT_TRUE(ResultShown());
    std::vector<std::string> before;
    for (const char* t : texts) before.push_back(TextOf(t));
    const int secondScore = gm->SecondTeamCountryGameOverScore;

    // Each figure behind the panel is moved away from its old value, so a refill would show in the
    // texts.
    SetRuns(200);
    gm->Wickets = 3;
    gm->overs = 2;
    gm->scoreMadeByPlayerAI = -50;
    // The result gets two chances to be filled again: from the running scene and by a direct call.
    rt.RunFrames(1);
    gm->GameOverResult();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(TextOf(texts[i]), before[i]) << texts[i];
    EXPECT_EQ(gm->SecondTeamCountryGameOverScore, secondScore);
    EXPECT_EQ(Count("Match_Result", "Match_Complete"), 1);
    // Emptied so that the next mode counts its own event and not this one's as well.
    rt.services().analytics.Clear();
  }
}

}  // namespace
}  // namespace match_test
