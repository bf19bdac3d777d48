// The toss, the choice of side and the load of the match scene that follows.
#include "engine/ui/image.h"
#include "menu/popup.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

using TossTest = MenuTest;

constexpr float kFrame = engine::kFixedFrame;

TEST_F(TossTest, LostTossMakesThePlayerBowlAndLoadsTenSecondsAfterTheDialogCloses) {
  ToSidePanel("QuickInningsButton");
  ASSERT_TRUE(Shown("TossMenu"));
  EXPECT_FALSE(Shown("CountryselectionMenu"));
  // Set to the opposite of the expected result, so the lost toss has to write the value itself.
  MainMenu::battingValueToCheck = true;

  // Seeded right before the tap so that no other draw comes between. The argument true asks for a
  // lost toss, a TossVal below 50.
  rt.random().Seed(SeedForToss(true));
  Tap("TossButton");
  const double tossAt = rt.time().time;
  EXPECT_LT(menu->TossVal, 50);
  EXPECT_FALSE(Shown("TossMenu"));
  EXPECT_TRUE(Shown("LossTossDialog"));
  EXPECT_EQ(Count("Loss_Toss", "Toss_Menu"), 1);
  EXPECT_EQ(Count("Toss_Win", "Toss_Menu"), 0);

  // Returns the time at which the dialog was gone, and gives up after five seconds. The ten
  // seconds below are counted from here, not from the toss.
  const double closedAt = RunUntil([&] { return !Shown("LossTossDialog"); }, 5);
  EXPECT_NEAR(closedAt - tossAt, menu->TossDurationTime, kFrame * 1.5);
  EXPECT_FALSE(MainMenu::battingValueToCheck) << "the opponent bats, so the player bowls";
  EXPECT_TRUE(Shown("LoadingScreen"));
  EXPECT_TRUE(menu->loadStarted());

  // Just short of the ten seconds, so a load that comes early is caught.
  rt.RunSeconds(9.9f);
  EXPECT_FALSE(InMatch()) << "the match waits ten seconds";
  const double loadedAt = RunUntil([&] { return InMatch(); }, 1);
  EXPECT_GE(loadedAt - closedAt, 10);
  EXPECT_LE(loadedAt - closedAt, 10 + 3 * kFrame) << "the wait, one frame, then the load";
  EXPECT_NE(rt.scene().Find("MatchStandIn"), nullptr);
  EXPECT_EQ(MainMenu::modeValueToCheck, 1) << "the settings outlive the menu";
  EXPECT_EQ(MainMenu::oversValueToCheck, 1);
}

TEST_F(TossTest, WonTossOffersTheChoiceOfSide) {
  struct Case {
    const char* button;
    bool batting;
  };
  for (const Case c : {Case{"BatButton", true}, Case{"BowlButton", false}}) {
    SCOPED_TRACE(c.button);
    // The pass before ended in the match scene, so each case needs a new menu.
    LoadMenu();
    ToSidePanel("OneInningsButton");
    rt.random().Seed(SeedForToss(false));
    Tap("TossButton");
    // The other half of the draw: 50 and above wins, below 50 loses.
    EXPECT_GE(menu->TossVal, 50);
    EXPECT_TRUE(Shown("WinTossDialog"));
    EXPECT_FALSE(Shown("TossMenu"));
    EXPECT_EQ(LastEvent(), (engine::AnalyticsEvent{"Toss_Win", "Toss_Menu"}));

    // Stops a tenth of a second before the dialog is due to close, then the wait below sees it
    // replaced by the choice of side.
    rt.RunSeconds(menu->TossDurationTime - 0.1f);
    EXPECT_TRUE(Shown("WinTossDialog"));
    EXPECT_FALSE(Shown("WinToss"));
    RunUntil([&] { return Shown("WinToss"); }, 0.5f);
    EXPECT_FALSE(Shown("WinTossDialog"));
    EXPECT_FALSE(menu->loadStarted()) << "a won toss waits for the player's choice";

    Tap(c.button);
    EXPECT_EQ(MainMenu::battingValueToCheck, c.batting);
    EXPECT_FALSE(Shown("WinToss"));
    EXPECT_TRUE(Shown("LoadingScreen"));
    rt.RunSeconds(9.9f);
    EXPECT_FALSE(InMatch());
    RunUntil([&] { return InMatch(); }, 1);
    // Checked again after the load, since the match has to find the side that was chosen in the
    // menu.
    EXPECT_EQ(MainMenu::battingValueToCheck, c.batting);
  }
}

TEST_F(TossTest, ChaseAndDefenceSkipTheTossForTheirStartPanels) {
  struct Case {
    const char* mode;
    const char* panel;
    const char* start;
    bool batting;
  };
  const Case cases[] = {{"ChaseButton", "battingMenu", "StartBattingButton", true},
                        {"DefendButton", "BallingMenu", "StartBowlingButton", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    LoadMenu();
    // Starts from the wrong side, so only the panel's start button can make the check below pass.
    MainMenu::battingValueToCheck = !c.batting;
    ToSidePanel(c.mode);
    EXPECT_TRUE(Shown(c.panel));
    EXPECT_FALSE(Shown("TossMenu"));
    EXPECT_FALSE(Shown("CountryselectionMenu"));
    Tap(c.start);
    EXPECT_EQ(MainMenu::battingValueToCheck, c.batting);
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_TRUE(Shown("LoadingScreen"));
    // Ten seconds of waiting and a few frames for the load. Running it out keeps a pending load
    // from reaching into the next case.
    RunUntil([&] { return InMatch(); }, 10.2f);
  }
}

TEST_F(TossTest, EveryOtherModeGoesToTheToss) {
  for (const char* mode :
       {"PracticeButton", "QuickInningsButton", "OneInningsButton", "FullMatchButton"}) {
    SCOPED_TRACE(mode);
    LoadMenu();
    ToSidePanel(mode);
    EXPECT_TRUE(Shown("TossMenu"));
    EXPECT_FALSE(Shown("battingMenu"));
    EXPECT_FALSE(Shown("BallingMenu"));
  }
}

TEST_F(TossTest, LoadingBarFillsWithTheWaitAndTheLoad) {
  ToSidePanel("ChaseButton");
  Tap("StartBattingButton");
  auto* bar = Obj("LoadingBarFill").GetComponent<engine::Image>();
  EXPECT_NEAR(bar->fillAmount(), 0, 0.01f);
  rt.RunSeconds(5);
  // The wait fills the bar up to 0.9 and leaves the rest to the load: five of ten seconds give 0.9
  // * 0.5 = 0.45.
  EXPECT_NEAR(bar->fillAmount(), 0.45f, 0.01f);
  rt.RunSeconds(4.9f);
  // At 9.9 seconds the bar stands near 0.9 * 0.99 = 0.891, between the two limits below.
  const float late = bar->fillAmount();
  EXPECT_GT(late, 0.85f);
  EXPECT_LE(late, 0.9f) << "the load itself has not begun";
  EXPECT_TRUE(Shown("TipPanel"));
  EXPECT_EQ(TextOf("TipText"), Obj("LoadingScreen").GetComponent<PopUp>()->text_to_show);
}

TEST_F(TossTest, ASecondChoiceChangesTheSideButNotTheLoad) {
  // The bar belongs to the menu scene, so it is read only before the match replaces that scene.
  auto* bar = Obj("LoadingBarFill").GetComponent<engine::Image>();
  // The side is chosen directly, without a toss, which starts the first load at once.
  menu->ChooseBatting();
  const double firstAt = rt.time().time;
  rt.RunSeconds(5);
  menu->ChooseBalling();
  rt.Step(kFrame);
  EXPECT_FALSE(MainMenu::battingValueToCheck);
  // A little over five seconds into the first wait the bar is near 0.45. A wait begun again by the
  // second choice would put it back near 0.
  EXPECT_GT(bar->fillAmount(), 0.4f) << "the bar goes on with the first load";
  // Enough for what is left of the first wait, but too short for a new one of ten seconds.
  const double loadedAt = RunUntil([&] { return InMatch(); }, 5.2f);
  EXPECT_LE(loadedAt - firstAt, 10 + 3 * kFrame);
  EXPECT_EQ(rt.scenes().loadCount(), 2) << "the menu, then the match once";
}

}  // namespace
}  // namespace menu_test
