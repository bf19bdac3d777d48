// The difficulty arrows, the setting they write and the indicators of the
// three panels.
#include <array>

#include "menu_fixture.h"

namespace menu_test {
namespace {

using DifficultyTest = MenuTest;

// Checks that the difficulty arrows keep three things in step: the menu's DifficultyLevel, the
// static setting the match reads and one lit indicator in each of three panels. Each arrow moves
// the level round a ring of three and then publishes it. The table has a row per panel and a
// column per level, so level 2 means the last name of every row is on and the other six are off.
constexpr std::array<std::array<const char*, 3>, 3> kIndicators = {{
    {"EasyIndicator", "MediumIndicator", "HardIndicator"},
    {"BattingEasyIndicator", "BattingMediumIndicator", "BattingHardIndicator"},
    {"BowlingEasyIndicator", "BowlingMediumIndicator", "BowlingHardIndicator"},
}};

// Hidden panels hold their indicators hidden too, so each is read on its own.
void ExpectOnlyLevelShown(DifficultyTest& t, int level) {
  for (const auto& set : kIndicators) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.Obj(set[i]).activeSelf(), i == level) << set[i];
  }
}

TEST_F(DifficultyTest, PreviousFromEasyGivesHard) {
  ASSERT_EQ(menu->DifficultyLevel, 0);
  Tap("PreviousDifficultyButton");
  EXPECT_EQ(menu->DifficultyLevel, 2);
  EXPECT_EQ(MainMenu::difficultyValueToCheck, 2);
  EXPECT_EQ(LastEvent(), (engine::AnalyticsEvent{"Hard", "Mod_Selection"}));
  ExpectOnlyLevelShown(*this, 2);
  EXPECT_TRUE(Shown("HardIndicator"));
}

TEST_F(DifficultyTest, ArrowsCycleThroughTheLevels) {
  struct Case {
    int from;
    int next;
    int previous;
    const char* nextName;
  };
  // Next is (from + 1) % 3 and previous is (from + 2) % 3, so from 2 they give 0 and 1.
  const Case cases[] = {{0, 1, 2, "Medium"}, {1, 2, 0, "Hard"}, {2, 0, 1, "Easy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    menu->DifficultyLevel = c.from;
    menu->NextDificultyValue();
    EXPECT_EQ(menu->DifficultyLevel, c.next);
    EXPECT_EQ(MainMenu::difficultyValueToCheck, c.next);
    EXPECT_EQ(LastEvent(), (engine::AnalyticsEvent{c.nextName, "Mod_Selection"}));
    ExpectOnlyLevelShown(*this, c.next);
    // The next arrow has already moved the level, so it is put back before the other direction is
    // tried.
    menu->DifficultyLevel = c.from;
    menu->PreviousDificultyValue();
    EXPECT_EQ(menu->DifficultyLevel, c.previous);
    ExpectOnlyLevelShown(*this, c.previous);
  }
}

TEST_F(DifficultyTest, StartPanelArrowsMoveEveryPanelsIndicators) {
  ToSidePanel("DefendButton");
  ASSERT_TRUE(Shown("BallingMenu"));
  // One step from the starting level 0 gives 1, and the panels not on screen must follow as well.
  Tap("BowlingNextDifficultyButton");
  EXPECT_EQ(MainMenu::difficultyValueToCheck, 1);
  EXPECT_TRUE(Shown("BowlingMediumIndicator"));
  ExpectOnlyLevelShown(*this, 1);
}

TEST_F(DifficultyTest, ALevelOutsideTheRangeIsOnlyStored) {
  // Moves to level 1 first, so the indicators have a known state that the out-of-range level must
  // leave untouched.
  menu->NextDificultyValue();
  const size_t events = rt.services().analytics.events().size();
  menu->DifficultyLevel = 7;
  menu->ShowDifficultyLevel();
  EXPECT_EQ(MainMenu::difficultyValueToCheck, 7);
  EXPECT_EQ(rt.services().analytics.events().size(), events);
  ExpectOnlyLevelShown(*this, 1);
}

}  // namespace
}  // namespace menu_test
