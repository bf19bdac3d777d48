// The complete match keeps its two innings whatever the toggle does.
#include "menu_fixture.h"

namespace menu_test {
namespace {

using CompleteMatchTest = MenuTest;

// Checks how GameModes and SetCompleteMatch together decide the static CompleteMatch flag that the
// match scene reads. Choosing a mode sets the flag afresh, and the toggle then flips it, except in
// mode 5 where it stays true.
TEST_F(CompleteMatchTest, ToggleCannotClearACompleteMatch) {
  struct Case {
    int mode;
    int toggles;
    bool complete;
  };
  // Mode 1 starts at false, so two toggles give true and then false again. Mode 4 with three
  // toggles ends at true.
  const Case cases[] = {
      {5, 1, true}, {5, 2, true}, {1, 1, true}, {1, 2, false}, {0, 1, true}, {4, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.toggles << " toggles");
    menu->GameModes(c.mode);
    for (int i = 0; i < c.toggles; ++i) menu->SetCompleteMatch();
    EXPECT_EQ(MainMenu::CompleteMatch, c.complete);
  }
}

TEST_F(CompleteMatchTest, ModeChoiceDecidesWhateverWasToggledBefore) {
  menu->GameModes(1);
  menu->SetCompleteMatch();
  ASSERT_TRUE(MainMenu::CompleteMatch);
  menu->GameModes(2);
  EXPECT_FALSE(MainMenu::CompleteMatch);
  // Two toggles bring the flag back to false, so the true below can only come from choosing mode
  // 5.
  menu->SetCompleteMatch();
  menu->SetCompleteMatch();
  menu->GameModes(5);
  EXPECT_TRUE(MainMenu::CompleteMatch);
}

TEST_F(CompleteMatchTest, FullMatchReachesTheMatchAsTwoInnings) {
  ToSidePanel("FullMatchButton");
  menu->SetCompleteMatch();
  // The seed has to be set before the toss button is tapped, since the toss draws from this
  // generator.
  rt.random().Seed(SeedForToss(false));
  Tap("TossButton");
  RunUntil([&] { return Shown("WinToss"); }, 3);
  Tap("BatButton");
  RunUntil([&] { return InMatch(); }, 10.2f);
  EXPECT_EQ(MainMenu::modeValueToCheck, 5);
  EXPECT_TRUE(MainMenu::CompleteMatch);
  EXPECT_FALSE(MainMenu::practiceMode);
  EXPECT_TRUE(MainMenu::battingValueToCheck);
}

}  // namespace
}  // namespace menu_test
