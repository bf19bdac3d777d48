// Each mode from the menu's first panel to the end of the match: taps on the
// real menu controls choose the match, the menu loads the match scene, and the
// innings are ended through the counters the frame supervisor reads.
#include "innings_fixture.h"

namespace match_test {
namespace {

enum class Toss { None, Won, Lost };

struct MenuPath {
  const char* name;
  const char* modeButton;
  // Pressed on the panel that offers them: the main panel, or the start panel
  // of a chase or a defence.
  const char* nextOvers;
  int overTaps;
  const char* nextDifficulty;
  int difficultyTaps;
  Toss toss;
  // After a won toss, or on the start panel; none after a lost toss.
  const char* sideButton;
  // What the match is played with.
  int mode;
  int overs;
  int difficulty;
  bool bats;
};

std::ostream& operator<<(std::ostream& os, const MenuPath& p) {
  return os << p.name;
}

const MenuPath kPaths[] = {
    {"Practice", "PracticeButton", nullptr, 0, "NextDifficultyButton", 1, Toss::Won, "BatButton", 0,
     0, 1, true},
    {"QuickInnings", "QuickInningsButton", "NextOverButton", 2, "NextDifficultyButton", 2,
     Toss::Won, "BowlButton", 1, 5, 2, false},
    {"OneInnings", "OneInningsButton", "NextOverButton", 1, "NextDifficultyButton", 0, Toss::Lost,
     nullptr, 2, 5, 0, false},
    {"Chase", "ChaseButton", "BattingNextOverButton", 3, "BattingNextDifficultyButton", 1,
     Toss::None, "StartBattingButton", 3, 20, 1, true},
    {"Defence", "DefendButton", "BowlingNextOverButton", 0, "BowlingNextDifficultyButton", 2,
     Toss::None, "StartBowlingButton", 4, 2, 2, false},
    {"CompleteMatch", "FullMatchButton", "NextOverButton", 0, "NextDifficultyButton", 0, Toss::Won,
     "BatButton", 5, 2, 0, true},
};

class FromMenuTest : public InningsScene, public ::testing::WithParamInterface<MenuPath> {
 protected:
  void TapTimes(const char* name, int times) {
    for (int i = 0; i < times; ++i) Tap(name);
  }

  void ChooseOversAndLevel(const MenuPath& p) {
    if (p.nextOvers) TapTimes(p.nextOvers, p.overTaps);
    TapTimes(p.nextDifficulty, p.difficultyTaps);
  }

  // From the menu's first panel to the first ball of the match.
  void PlayFromMenu(const MenuPath& p) {
    ResetClassWideState();
    ASSERT_TRUE(rt.scenes().LoadNow("MainMenu"));
    rt.Step(engine::kFixedFrame);
    Tap(p.modeButton);
    if (p.toss != Toss::None) ChooseOversAndLevel(p);
    Tap("PlayButton");
    Tap("StartMatchButton");
    if (p.toss == Toss::None) {
      ChooseOversAndLevel(p);
    } else {
      rt.random().Seed(SeedForToss(p.toss == Toss::Lost));
      Tap("TossButton");
      if (p.toss == Toss::Won) RunUntil([&] { return Obj("WinToss").activeInHierarchy(); }, 3);
    }
    if (p.sideButton) Tap(p.sideButton);
    RunUntil([&] { return rt.scene().name() == "Cricket"; }, 13);
    ASSERT_EQ(rt.scene().name(), "Cricket");
    ASSERT_NO_FATAL_FAILURE(TakeGameManager());
    rt.RunFrames(1);
    PlayIntro();
  }

  void ExpectResult(const char* verdict) {
    RunUntil([&] { return ResultShown(); }, 6.2f);
    const std::string shown = TextOf("WinnerCountryNameDialog");
    if (verdict) {
      EXPECT_EQ(shown, verdict);
    } else {
      EXPECT_TRUE(shown == innings::kWin || shown == innings::kLose) << shown;
    }
    EXPECT_EQ(TextOf("GameOverMatchSummoryText"), " One Wicket Match ");
    EXPECT_EQ(Count("Match_Result", "Match_Complete"), 1);
  }
};

TEST_P(FromMenuTest, PlaysTheChosenMatchToItsEnd) {
  const MenuPath& p = GetParam();
  ASSERT_NO_FATAL_FAILURE(PlayFromMenu(p));
  EXPECT_EQ(MainMenu::modeValueToCheck, p.mode);
  EXPECT_EQ(MainMenu::oversValueToCheck, p.overs);
  EXPECT_EQ(MainMenu::difficultyValueToCheck, p.difficulty);
  EXPECT_EQ(MainMenu::battingValueToCheck, p.bats);
  EXPECT_EQ(MainMenu::practiceMode, p.mode == 0);
  EXPECT_EQ(MainMenu::CompleteMatch, p.mode == 5);
  EXPECT_EQ(Shown("BattingCanvas"), p.bats);

  switch (p.mode) {
    case 0:
      gm->Wickets = 1;
      gm->overs = MainMenu::oversValueToCheck;
      rt.RunSeconds(15);
      EXPECT_FALSE(ResultShown());
      EXPECT_FALSE(BreakShown());
      EXPECT_FALSE(GameManager::GameOverCheck);
      break;
    case 1:
    case 2:
      gm->Wickets = 1;
      ExpectResult(nullptr);
      break;
    case 3:
      SetRuns(MainMenu::TargetScore);
      ExpectResult(innings::kWin);
      break;
    case 4:
      gm->Wickets = 1;
      ExpectResult(innings::kWin);
      break;
    case 5:
      SetRuns(9);
      gm->Wickets = 1;
      RunUntil([&] { return BreakShown(); }, 3);
      EXPECT_EQ(TextOf("TargetScoreNextinningsScoreText"), "Target Score Is: 10");
      Tap("NextInningButton");
      ASSERT_NO_FATAL_FAILURE(TakeGameManager());
      rt.RunFrames(1);
      EXPECT_EQ(TextOf("TargetScoreDisplay"), "Target Score: 10");
      EXPECT_TRUE(Shown("BallingCanvas")) << "the player bowls the second innings";
      PlayIntro();
      SetRuns(10);
      ExpectResult(innings::kLose);
      EXPECT_EQ(TextOf("opponentCountryGameOverScoreText"), "Score:9");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, FromMenuTest, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<MenuPath>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace match_test
