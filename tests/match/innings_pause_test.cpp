// The pause panel: pausing holds the match and its timed sequences, resuming
// lets them go on, and the home buttons lead back to the menu.
#include "innings_fixture.h"

namespace match_test {
namespace {

using PauseTest = InningsScene;

TEST_F(PauseTest, PanelStopsTimeAndResumeRestartsIt) {
  ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({1, 2, 0, true}));
  ASSERT_FALSE(Shown("PausePanel"));
  Tap("PauseButton");
  EXPECT_TRUE(Shown("PausePanel"));
  EXPECT_FALSE(Shown("PauseButton"));
  EXPECT_EQ(rt.time().timeScale, 0);
  EXPECT_EQ(Count("Pause_Button", "Pause_Panel"), 1);
  const double pausedAt = rt.time().time;
  rt.RunSeconds(2);
  EXPECT_EQ(rt.time().time, pausedAt);

  Tap("ResumeButton");
  EXPECT_FALSE(Shown("PausePanel"));
  EXPECT_TRUE(Shown("PauseButton"));
  EXPECT_EQ(rt.time().timeScale, 1);
  EXPECT_EQ(Count("Redume_Button", "Pause_Panel"), 1);
  rt.RunSeconds(1);
  EXPECT_GT(rt.time().time, pausedAt + 0.9);
}

// The fielders walk back a second after a reset, counted in played time.
TEST_F(PauseTest, PauseHoldsTheFieldersWalkBack) {
  ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({2, 2, 0, false}));
  rt.RunSeconds(1.2f);  // past the walk back after the intro's reset
  engine::GameObject& fielder = Obj("FielderPoint");
  const engine::Vec3 home = fielder.transform().position();
  fielder.transform().SetPosition({25, 0, 35});
  gm->OnReset();
  rt.RunSeconds(0.5f);
  Tap("PauseButton");
  rt.RunSeconds(3);
  ExpectNear(fielder.transform().position(), {25, 0, 35});
  Tap("ResumeButton");
  rt.RunSeconds(0.4f);
  ExpectNear(fielder.transform().position(), {25, 0, 35});
  rt.RunSeconds(0.2f);
  ExpectNear(fielder.transform().position(), home);
}

// Paused from code: the pause layer goes with the end of the innings.
TEST_F(PauseTest, PauseHoldsTheInningsEndWait) {
  ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({3, 2, 2, true}));
  gm->Wickets = 1;
  rt.RunSeconds(2);
  gm->PauseButton();
  rt.RunSeconds(10);
  EXPECT_FALSE(ResultShown());
  gm->ResumeButton();
  rt.RunSeconds(3.9f);
  EXPECT_FALSE(ResultShown());
  rt.RunSeconds(0.2f);
  EXPECT_TRUE(ResultShown());
}

TEST_F(PauseTest, HomeButtonsLeadToTheMenuWhichRestoresTime) {
  struct Case {
    const char* name;
    bool finishInnings;
    const char* button;
    int homeEvents;
  };
  const Case cases[] = {
      {"pause panel", false, "HomeButton", 1},
      {"result panel", true, "GameOverHomeButton", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartAndPlayIntro({4, 2, 0, false}));
    rt.services().analytics.Clear();
    if (c.finishInnings) {
      gm->Wickets = 1;
      RunUntil([&] { return ResultShown(); }, 6.2f);
    } else {
      Tap("PauseButton");
    }
    Tap(c.button);
    EXPECT_EQ(rt.scene().name(), "MainMenu");
    EXPECT_EQ(Count("Home_Button", "Pause_Panel"), c.homeEvents);
    rt.RunFrames(1);
    EXPECT_EQ(rt.time().timeScale, 1);
    EXPECT_EQ(MainMenu::modeValueToCheck, 0) << "the menu starts afresh";
    EXPECT_FALSE(MainMenu::GameOverResultShow);
  }
}

}  // namespace
}  // namespace match_test
