// What every visit to the menu starts from.
#include "engine/render_model.h"
#include "engine/ui/button.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

using MenuStartTest = MenuTest;

TEST_F(MenuStartTest, StartResetsTheSettingsAndTheTimeScale) {
  // Every value differs from the one expected after the start, so a setting that the reset leaves
  // out shows up below. The settings are static and would otherwise carry over into the new menu.
  MainMenu::practiceMode = true;
  MainMenu::battingValueToCheck = true;
  MainMenu::CompleteMatch = true;
  MainMenu::modeValueToCheck = 5;
  MainMenu::oversValueToCheck = 20;
  MainMenu::difficultyValueToCheck = 2;
  MainMenu::TargetScore = 88;
  MainMenu::isTargetSet = true;
  MainMenu::GameOverResultShow = true;
  // A stopped clock must not survive into the menu, where the dialogs and the loading wait depend
  // on time.
  rt.time().timeScale = 0;

  LoadMenu();
  EXPECT_FLOAT_EQ(rt.time().timeScale, 1);
  EXPECT_FALSE(MainMenu::practiceMode);
  EXPECT_FALSE(MainMenu::battingValueToCheck);
  EXPECT_FALSE(MainMenu::CompleteMatch);
  EXPECT_EQ(MainMenu::modeValueToCheck, 0);
  EXPECT_EQ(MainMenu::oversValueToCheck, 0);
  EXPECT_EQ(MainMenu::difficultyValueToCheck, 0);
  EXPECT_EQ(MainMenu::TargetScore, 0);
  EXPECT_FALSE(MainMenu::isTargetSet);
  EXPECT_FALSE(MainMenu::GameOverResultShow);
}

TEST_F(MenuStartTest, StartDoesNotCopyTheShownDifficulty) {
  // Loads the scene without the fixture's helper, so the shown level can be changed before the
  // first frame of the new menu.
  ASSERT_TRUE(rt.scenes().LoadNow("MainMenu"));
  MainMenu* fresh = rt.scene().FindObjectOfType<MainMenu>();
  fresh->DifficultyLevel = 2;
  // The start runs in this frame, after DifficultyLevel became 2. A start that copied the field
  // would leave 2 in the static value instead of 0.
  rt.Step(engine::kFixedFrame);
  EXPECT_EQ(MainMenu::difficultyValueToCheck, 0) << "easy until a level is chosen";
}

TEST_F(MenuStartTest, OpensOnTheMainPanelWithEveryOtherPanelHidden) {
  EXPECT_TRUE(Shown("MainPanel"));
  for (const char* panel :
       {"CountryselectionMenu", "TossMenu", "WinTossDialog", "LossTossDialog", "WinToss",
        "battingMenu", "BallingMenu", "LoadingScreen", "QuitDialog", "OversRow"}) {
    EXPECT_FALSE(Shown(panel)) << panel;
  }
  // The start chooses no mode: none is marked, and Play waits for a choice.
  EXPECT_FALSE(Shown("PracticeButtonSelected"));
  EXPECT_FALSE(Shown("PlayButton"));
  EXPECT_NE(engine::MainCamera(rt.scene()), nullptr);
}

TEST_F(MenuStartTest, ButtonsAreThumbSizedAndOnTheScreen) {
  // Counted so that the test cannot pass on a scene in which the loop finds no button at all.
  int buttons = 0;
  for (const auto& o : rt.scene().objects()) {
    // Having a Button is the only condition. Being shown is not asked here, so a button on a
    // closed panel is held to the same limits.
    if (!o->GetComponent<engine::Button>()) continue;
    ++buttons;
    // The scale of a 1280x720 screen is 1, so screen pixels are reference pixels.
    engine::Rect r = engine::ScreenRect(*o);
    // 90 of 720 pixels is an eighth of the screen's height.
    EXPECT_GE(r.size().y, 90) << o->name();
    EXPECT_GE(r.min.x, 0) << o->name();
    EXPECT_GE(r.min.y, 0) << o->name();
    EXPECT_LE(r.max.x, 1280) << o->name();
    EXPECT_LE(r.max.y, 720) << o->name();
  }
  EXPECT_GT(buttons, 0);
}

}  // namespace
}  // namespace menu_test
