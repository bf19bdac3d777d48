// The end of an innings: what ends it in each kind of innings, the wait before
// the result and what is hidden on the way.
#include "innings_fixture.h"

namespace match_test {
namespace {

using InningsEndTest = InningsScene;

constexpr float kEarly = 0.1f;

// A chase of 2 overs, driven to its end by each condition.
TEST_F(InningsEndTest, ResultFollowsTheWaitOfWhatEndedTheInnings) {
  struct Case {
    const char* name;
    bool lastOver;
    bool wicket;
    bool target;
    float wait;
  };
  const Case cases[] = {
      {"last over", true, false, false, 11},
      {"wicket", false, true, false, 6},
      {"target", false, false, true, 5},
      {"wicket in the last over", true, true, false, 11},
      {"target with a wicket", false, true, true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({3, 2, 0, true}));
    if (c.lastOver) gm->overs = 2;
    if (c.wicket) gm->Wickets = 1;
    if (c.target) SetRuns(MainMenu::TargetScore);
    rt.RunFrames(1);
    EXPECT_TRUE(GameManager::GameOverCheck);
    EXPECT_FALSE(Shown("PauseButtonCanvas")) << "no pausing once the innings is over";
    EXPECT_TRUE(Shown("MainControlCanvas")) << "the last ball is still played";

    rt.RunSeconds(c.wait - kEarly);
    EXPECT_FALSE(ResultShown());
    EXPECT_TRUE(Shown("MainControlCanvas"));
    EXPECT_TRUE(Shown("battingRunsCanvas"));
    EXPECT_EQ(Count("Match_Result", "Match_Complete"), 0);

    rt.RunSeconds(2 * kEarly);
    EXPECT_TRUE(ResultShown());
    EXPECT_FALSE(Shown("MainControlCanvas"));
    EXPECT_FALSE(Shown("battingRunsCanvas"));
    EXPECT_FALSE(BreakShown());
    EXPECT_EQ(Count("Match_Result", "Match_Complete"), 1);
    rt.services().analytics.Clear();
  }
}

// Without a target (modes 1, 2 and the first innings of 5) runs never end it.
TEST_F(InningsEndTest, FirstInningsNeverEndsOnRuns) {
  for (int mode : {1, 2, 5}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({mode, 2, 0, true}));
    SetRuns(400);
    gm->overs = 1;
    rt.RunSeconds(15);
    EXPECT_FALSE(GameManager::GameOverCheck);
    EXPECT_FALSE(ResultShown());
    EXPECT_FALSE(BreakShown());
    EXPECT_FALSE(MainMenu::isTargetSet);
    EXPECT_TRUE(Shown("PauseButtonCanvas"));
  }
}

TEST_F(InningsEndTest, PracticeHasNoInningsEnd) {
  for (bool bats : {true, false}) {
    SCOPED_TRACE(bats ? "batting" : "bowling");
    ASSERT_NO_FATAL_FAILURE(StartMatch({0, 2, 0, bats}));
    gm->Wickets = 1;
    gm->overs = 2;
    MainMenu::isTargetSet = true;
    MainMenu::TargetScore = 0;
    rt.RunSeconds(15);
    EXPECT_FALSE(GameManager::GameOverCheck);
    EXPECT_FALSE(ResultShown());
    EXPECT_FALSE(BreakShown());
    EXPECT_TRUE(rt.services().analytics.events().empty());
  }
}

// The result stops whatever the match controller still had scheduled, such as
// the fallback reset of a ball played during the wait.
TEST_F(InningsEndTest, ResultStopsTheMatchControllersSequences) {
  ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({4, 2, 1, false}));
  gm->Wickets = 1;
  rt.RunFrames(1);
  bool fired = false;
  gm->Invoke([&] { fired = true; }, 8);
  rt.RunSeconds(6.1f);
  ASSERT_TRUE(ResultShown());
  rt.RunSeconds(3);
  EXPECT_FALSE(fired);
  EXPECT_EQ(rt.scheduler().CountOwnedBy(gm), 0);
}

}  // namespace
}  // namespace match_test
