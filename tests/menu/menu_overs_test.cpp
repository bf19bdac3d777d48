// Modes and overs: which list each mode offers, how the arrows walk it, and
// what the texts of the three panels show.
#include <vector>

#include "menu_fixture.h"

namespace menu_test {
namespace {

using OversTest = MenuTest;

TEST_F(OversTest, ArrowsWrapAroundTheQuickInningsList) {
  Tap("QuickInningsButton");
  EXPECT_EQ(MainMenu::modeValueToCheck, 1);
  EXPECT_EQ(TextOf("OversText"), "1");
  EXPECT_EQ(MainMenu::oversValueToCheck, 1);
  // Choosing the mode picks its first entry too, and that choice is reported once.
  EXPECT_EQ(Count("1_Over", "Over_Selection"), 1);

  // Six taps from 1 walk the other five entries and come round to 1 again.
  for (int overs : {3, 5, 15, 30, 60, 1}) {
    Tap("NextOverButton");
    EXPECT_EQ(MainMenu::oversValueToCheck, overs);
    EXPECT_EQ(TextOf("OversText"), std::to_string(overs));
    EXPECT_EQ(LastEvent(),
              (engine::AnalyticsEvent{std::to_string(overs) + "_Over", "Over_Selection"}));
  }
  Tap("PreviousOverButton");
  EXPECT_EQ(MainMenu::oversValueToCheck, 60) << "back from the first entry is the last";
  // The walk ended on index 0, so one step back lands on index 5, the last of six entries.
  EXPECT_EQ(menu->oversInMatchValue, 5);
}

TEST_F(OversTest, EachModeWalksItsOwnList) {
  struct Case {
    int mode;
    std::vector<int> overs;
  };
  // Modes 2 to 5 offer the same numbers, and only mode 1 differs. Mode 0 is left out because
  // practice does not choose overs.
  const Case cases[] = {
      {1, {1, 3, 5, 15, 30, 60}},  {2, {2, 5, 10, 20, 30, 50}}, {3, {2, 5, 10, 20, 30, 50}},
      {4, {2, 5, 10, 20, 30, 50}}, {5, {2, 5, 10, 20, 30, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    menu->GameModes(c.mode);
    // GameModes has already chosen the first entry, so five steps are enough to collect all six.
    std::vector<int> walked{MainMenu::oversValueToCheck};
    for (int i = 1; i < 6; ++i) {
      menu->NextOverValue();
      walked.push_back(MainMenu::oversValueToCheck);
    }
    EXPECT_EQ(walked, c.overs);
    // The sixth step goes past the end and must come back to the front.
    menu->NextOverValue();
    EXPECT_EQ(MainMenu::oversValueToCheck, c.overs.front());
  }
}

TEST_F(OversTest, ChoosingAModeStartsAtTheFirstEntryOnEveryPanel) {
  Tap("QuickInningsButton");
  // Leaves the index at 2, so that a missing reset would show: index 2 in the next mode's list is
  // 10 overs, while the expected first entry is 2.
  TapTimes("NextOverButton", 2);
  ASSERT_EQ(MainMenu::oversValueToCheck, 5);
  Tap("DefendButton");
  EXPECT_EQ(menu->oversInMatchValue, 0);
  EXPECT_EQ(MainMenu::oversValueToCheck, 2);
  for (const char* text : {"OversText", "battingMenuOversText", "BallingMenuOverText"}) {
    EXPECT_EQ(TextOf(text), "2") << text;
  }
}

TEST_F(OversTest, StartPanelArrowsChangeTheSameChoice) {
  ToSidePanel("ChaseButton");
  ASSERT_TRUE(Shown("battingMenu"));
  Tap("BattingNextOverButton");
  EXPECT_EQ(MainMenu::oversValueToCheck, 5);
  EXPECT_EQ(TextOf("battingMenuOversText"), "5");
  EXPECT_EQ(TextOf("OversText"), "5");
  // From 5 overs at index 1, the first tap gives 2 and the second wraps to 50.
  Tap("BattingPreviousOverButton");
  Tap("BattingPreviousOverButton");
  EXPECT_EQ(MainMenu::oversValueToCheck, 50);
}

TEST_F(OversTest, PracticeKeepsTheOversAndOnlyCopiesTheText) {
  menu->GameModes(2);
  menu->NextOverValue();
  ASSERT_EQ(MainMenu::oversValueToCheck, 5);
  // The overs do not change when practice is chosen, so only a wrong text can show that the tap
  // writes the panels again.
  Obj("battingMenuOversText").GetComponent<engine::Text>()->text = "stale";
  // Counted before the tap, so the check at the end covers both the practice button and the arrow
  // after it.
  const size_t events = rt.services().analytics.events().size();

  Tap("PracticeButton");
  EXPECT_TRUE(MainMenu::practiceMode);
  EXPECT_EQ(MainMenu::modeValueToCheck, 0);
  EXPECT_EQ(MainMenu::oversValueToCheck, 5);
  EXPECT_EQ(TextOf("OversText"), "5");
  EXPECT_EQ(TextOf("battingMenuOversText"), "5");
  EXPECT_EQ(TextOf("BallingMenuOverText"), "5");
  EXPECT_FALSE(Shown("OversRow")) << "practice plays no overs";

  // In practice the arrow must leave the index alone as well as the overs. Otherwise index 1 would
  // move on to 2.
  menu->NextOverValue();
  EXPECT_EQ(MainMenu::oversValueToCheck, 5);
  EXPECT_EQ(menu->oversInMatchValue, 1);
  EXPECT_EQ(rt.services().analytics.events().size(), events) << "no overs were chosen";
}

TEST_F(OversTest, AnIndexOutsideTheListStaysAndChoosesNothing) {
  menu->GameModes(1);
  for (int index : {9, -1}) {
    SCOPED_TRACE(index);
    menu->oversInMatchValue = index;
    menu->NextOverValue();
    menu->PreviousOverValue();
    // One step each way turns 9 into 8 and leaves -1 as it is. Both results still lie outside 0 to
    // 5, so the overs stay at the 1 that mode 1 began with.
    EXPECT_EQ(menu->oversInMatchValue, index < 0 ? index : index - 1);
    EXPECT_EQ(MainMenu::oversValueToCheck, 1);
  }
}

TEST_F(OversTest, ModeButtonsSetTheModeFlags) {
  struct Case {
    const char* button;
    int mode;
    bool practice;
    bool complete;
  };
  const Case cases[] = {
      {"PracticeButton", 0, true, false},    {"QuickInningsButton", 1, false, false},
      {"OneInningsButton", 2, false, false}, {"ChaseButton", 3, false, false},
      {"DefendButton", 4, false, false},     {"FullMatchButton", 5, false, true},
  };
  // In mode order, so marks[i] belongs to mode i and the loop below can compare the two directly.
  const char* marks[] = {"PracticeButtonSelected",   "QuickInningsButtonSelected",
                         "OneInningsButtonSelected", "ChaseButtonSelected",
                         "DefendButtonSelected",     "FullMatchButtonSelected"};
  // The menu is not loaded again between cases, so each tap must also clear what the one before it
  // set. Quick innings, for example, has to switch off the practice flag.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Tap(c.button);
    EXPECT_EQ(MainMenu::modeValueToCheck, c.mode);
    EXPECT_EQ(MainMenu::practiceMode, c.practice);
    EXPECT_EQ(MainMenu::CompleteMatch, c.complete);
    // Checks all six marks, so a mark left on from the previous mode fails as surely as a missing
    // one.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(marks[i]), i == c.mode) << marks[i];
  }
}

}  // namespace
}  // namespace menu_test
