// Esc and the back key: through the scene's own controls, in the match and
// through the menu's steps, and never leaving a frozen screen.
#include <gtest/gtest.h>

#include <string>

#include "app/platform/pause_binding.h"
#include "app_fixture.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "match/game_components.h"
#include "match/game_scenes.h"
#include "menu/main_menu.h"

namespace app::testing {
namespace {

// Stands in for the match controller's pause operations.
struct Controller : engine::Behaviour {
  static constexpr const char* kComponentName = "Controller";
  static void Methods(engine::MethodSet<Controller>& m) {
    m("PauseButton", &Controller::PauseButton);
    m("ResumeButton", &Controller::ResumeButton);
  }
  void PauseButton() {
    ++pauses;
    engine::time().timeScale = 0;
  }
  void ResumeButton() {
    ++resumes;
    engine::time().timeScale = 1;
  }
  int pauses = 0, resumes = 0;
};

class PauseBindingTest : public SceneTest {
 protected:
  void SetUp() override { rt.registry().Register<Controller>(); }
};

TEST_F(PauseBindingTest, PressesTheScenesPauseAndResumeButtons) {
  ASSERT_TRUE(LoadText(R"toml(
[[object]]
name = "Canvas"
  [object.Canvas]
[[object]]
name = "PauseButton"
parent = "Canvas"
  [object.BackAction]
  order = 2
  [object.Button]
  onClick = ["Match/Controller.PauseButton", "Pause Panel/GameObject.SetActive(true)"]
[[object]]
name = "Pause Panel"
parent = "Canvas"
active = false
[[object]]
name = "Resume"
parent = "Pause Panel"
  [object.BackAction]
  whilePaused = true
  [object.Button]
  onClick = ["Match/Controller.ResumeButton", "Pause Panel/GameObject.SetActive(false)"]
[[object]]
name = "Match"
  [object.Controller]
)toml"));
  auto& match = *Object("Match").GetComponent<Controller>();
  EXPECT_EQ(PressBack(rt), BackRoute::kButton);
  EXPECT_EQ(rt.time().timeScale, 0);
  EXPECT_TRUE(Object("Pause Panel").activeSelf());
  EXPECT_EQ(PressBack(rt), BackRoute::kButton);
  EXPECT_EQ(rt.time().timeScale, 1);
  EXPECT_FALSE(Object("Pause Panel").activeSelf());
  EXPECT_EQ(match.pauses, 1);
  EXPECT_EQ(match.resumes, 1);
}

// The match's own pause and resume, for when their buttons are out of reach.
constexpr const char* kMatchOperations = R"toml(
[[object]]
name = "Match"
  [object.Controller]
[[object]]
name = "Pauses"
parent = "Match"
  [object.BackAction]
  order = 4
  whenHidden = true
  onBack = ["Match/Controller.PauseButton"]
[[object]]
name = "Resumes"
parent = "Match"
  [object.BackAction]
  order = 2
  whilePaused = true
  onBack = ["Match/Controller.ResumeButton"]
)toml";

TEST_F(PauseBindingTest, WithoutAButtonCallsTheOperationAndNeverLeavesTheGameFrozen) {
  ASSERT_TRUE(LoadText(std::string(R"toml(
[[object]]
name = "PauseButton"
active = false
  [object.BackAction]
  order = 2
  [object.Button]
)toml") + kMatchOperations));
  auto& match = *Object("Match").GetComponent<Controller>();
  EXPECT_EQ(PressBack(rt), BackRoute::kOperation);
  EXPECT_EQ(PressBack(rt), BackRoute::kOperation);
  EXPECT_EQ(match.pauses, 1);
  EXPECT_EQ(match.resumes, 1);

  // Nothing to pause with: the key leaves the game running.
  Object("Match").SetActive(false);
  EXPECT_EQ(PressBack(rt), BackRoute::kNothing);
  EXPECT_EQ(rt.time().timeScale, 1);
  // Paused with nothing to resume with: the game runs again.
  rt.time().timeScale = 0;
  EXPECT_EQ(PressBack(rt), BackRoute::kTimeScale);
  EXPECT_EQ(rt.time().timeScale, 1);
  EXPECT_EQ(match.pauses, 1);
}

// Out of sight the match pauses once and stays paused; a screen with no pause
// control (the menu) is left as it is, whatever its Back button would do.
TEST_F(PauseBindingTest, AHiddenWindowPausesAMatchInPlayOnce) {
  ASSERT_TRUE(LoadText(R"toml(
[[object]]
name = "Canvas"
  [object.Canvas]
[[object]]
name = "PauseButton"
parent = "Canvas"
  [object.BackAction]
  order = 2
  whenHidden = true
  [object.Button]
  onClick = ["Match/Controller.PauseButton"]
[[object]]
name = "Match"
  [object.Controller]
)toml"));
  auto& match = *Object("Match").GetComponent<Controller>();
  EXPECT_TRUE(PauseWhenHidden(rt));
  EXPECT_EQ(rt.time().timeScale, 0);
  EXPECT_FALSE(PauseWhenHidden(rt)) << "hidden again while paused: nothing resumes";
  EXPECT_EQ(rt.time().timeScale, 0);
  EXPECT_EQ(match.pauses, 1);
  EXPECT_EQ(match.resumes, 0);
}

TEST_F(PauseBindingTest, AHiddenWindowLeavesAScreenWithoutAPauseControl) {
  ASSERT_TRUE(LoadText(R"toml(
[[object]]
name = "Canvas"
  [object.Canvas]
[[object]]
name = "Back"
parent = "Canvas"
  [object.BackAction]
  order = 1
  [object.Button]
  onClick = ["Back/GameObject.SetActive(false)"]
)toml"));
  EXPECT_FALSE(PauseWhenHidden(rt));
  EXPECT_EQ(rt.time().timeScale, 1);
  EXPECT_TRUE(Object("Back").activeSelf()) << "hiding the window is not a Back press";
}

TEST_F(PauseBindingTest, AButtonUnderADialogIsNotPressed) {
  ASSERT_TRUE(LoadText(std::string(R"toml(
[[object]]
name = "Canvas"
  [object.Canvas]
[[object]]
name = "PauseButton"
parent = "Canvas"
  [object.RectTransform]
  size = [200, 100]
  [object.BackAction]
  order = 2
  [object.Button]
  onClick = ["Match/Controller.PauseButton"]
[[object]]
name = "Dialog"
parent = "Canvas"
  [object.RectTransform]
  anchorMin = [0, 0]
  anchorMax = [1, 1]
  size = [0, 0]
  [object.Image]
)toml") + kMatchOperations));
  rt.SetScreenSize({1280, 720});
  EXPECT_EQ(PressBack(rt), BackRoute::kOperation) << "the covered button is passed over";
}

// The scene ranks its controls; what a button is called means nothing.
TEST_F(PauseBindingTest, TheLowestOrderInReachActsWhateverTheNames) {
  ASSERT_TRUE(LoadText(R"toml(
[[object]]
name = "Canvas"
  [object.Canvas]
[[object]]
name = "Back"
parent = "Canvas"
  [object.RectTransform]
  position = [-300, 0]
  size = [100, 100]
  [object.Button]
  onClick = ["Back/GameObject.SetActive(false)"]
[[object]]
name = "Exit"
parent = "Canvas"
  [object.RectTransform]
  size = [100, 100]
  [object.BackAction]
  order = 3
  [object.Button]
  onClick = ["Exit/GameObject.SetActive(false)"]
[[object]]
name = "Close"
parent = "Canvas"
  [object.RectTransform]
  position = [300, 0]
  size = [100, 100]
  [object.BackAction]
  order = 1
  [object.Button]
  onClick = ["Close/GameObject.SetActive(false)"]
)toml"));
  rt.SetScreenSize({1280, 720});
  EXPECT_EQ(PressBack(rt), BackRoute::kButton);
  EXPECT_FALSE(Object("Close").activeSelf());
  EXPECT_TRUE(Object("Exit").activeSelf());
  EXPECT_EQ(PressBack(rt), BackRoute::kButton);
  EXPECT_FALSE(Object("Exit").activeSelf());
  EXPECT_EQ(PressBack(rt), BackRoute::kNothing) << "a button without BackAction is not Back";
  EXPECT_TRUE(Object("Back").activeSelf());
}

class MenuBackTest : public SceneTest {
 protected:
  void SetUp() override {
    MainMenu::ResetMatchSettings();
    RegisterGameComponents(rt.registry());
    RegisterGameScenes(rt.scenes());
    rt.SetScreenSize({1280, 720});
  }
  void TearDown() override { MainMenu::ResetMatchSettings(); }
  bool Shown(const char* name) { return Object(name).activeInHierarchy(); }
};

TEST_F(MenuBackTest, EachPanelStepsBackAndTheFirstScreenAsksBeforeQuitting) {
  const struct {
    const char* open;   // the panel the player is on
    const char* shows;  // what the key brings back
  } cases[] = {
      {"CountryselectionMenu", "MainPanel"},
      {"TossMenu", "CountryselectionMenu"},
      {"battingMenu", "MainPanel"},
      {"BallingMenu", "MainPanel"},
      {"WinToss", "MainPanel"},
      {"QuitDialog", "MainPanel"},
      {"RecordsPanel", "MainPanel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.open);
    ASSERT_TRUE(rt.scenes().LoadNow("MainMenu"));
    rt.RunFrames(2);
    if (std::string_view(c.open) != "QuitDialog") Object("MainPanel").SetActive(false);
    Object(c.open).SetActive(true);
    EXPECT_EQ(PressBack(rt), BackRoute::kButton);
    EXPECT_FALSE(Shown(c.open));
    EXPECT_TRUE(Shown(c.shows));
    EXPECT_FALSE(rt.quitRequested());
    EXPECT_EQ(rt.time().timeScale, 1);
  }

  // A match's scorecard open over the records closes first, back to the list.
  ASSERT_TRUE(rt.scenes().LoadNow("MainMenu"));
  rt.RunFrames(2);
  Object("MainPanel").SetActive(false);
  Object("RecordsPanel").SetActive(true);
  Object("RecordsScorecard").SetActive(true);
  EXPECT_EQ(PressBack(rt), BackRoute::kButton);
  EXPECT_FALSE(Shown("RecordsScorecard"));
  EXPECT_TRUE(Shown("RecordsPanel"));

  // The first screen asks; a second press answers no.
  ASSERT_TRUE(rt.scenes().LoadNow("MainMenu"));
  rt.RunFrames(2);
  EXPECT_EQ(PressBack(rt), BackRoute::kButton);
  EXPECT_TRUE(Shown("QuitDialog"));
  EXPECT_FALSE(rt.quitRequested());
  EXPECT_EQ(PressBack(rt), BackRoute::kButton);
  EXPECT_FALSE(Shown("QuitDialog"));
}

// The match scene's own declarations: its pause and resume buttons, and the
// match's pause and resume when no button is in reach (an innings' end).
TEST_F(MenuBackTest, TheMatchPausesAndResumesThroughWhatItShows) {
  MainMenu::modeValueToCheck = 1;
  MainMenu::oversValueToCheck = 1;
  MainMenu::battingValueToCheck = true;
  ASSERT_TRUE(rt.scenes().LoadNow("Cricket"));
  rt.RunSeconds(6);  // past the stadium intro, the first ball waiting
  EXPECT_EQ(PressBack(rt), BackRoute::kButton);
  EXPECT_EQ(rt.time().timeScale, 0);
  EXPECT_TRUE(Shown("PausePanel"));
  EXPECT_EQ(PressBack(rt), BackRoute::kButton);
  EXPECT_EQ(rt.time().timeScale, 1);
  EXPECT_FALSE(Shown("PausePanel"));
  EXPECT_TRUE(Shown("PauseButton"));

  EXPECT_TRUE(PauseWhenHidden(rt));
  EXPECT_TRUE(Shown("PausePanel")) << "out of sight, the pause button is tapped";
  EXPECT_EQ(PressBack(rt), BackRoute::kButton);
  EXPECT_EQ(rt.time().timeScale, 1);

  Object("PauseButtonCanvas").SetActive(false);
  EXPECT_EQ(PressBack(rt), BackRoute::kOperation);
  EXPECT_EQ(rt.time().timeScale, 0);
  EXPECT_EQ(PressBack(rt), BackRoute::kOperation);
  EXPECT_EQ(rt.time().timeScale, 1);
}

TEST_F(MenuBackTest, TheTossAndTheLoadGoOnWhateverTheKey) {
  MainMenu::modeValueToCheck = 1;
  ASSERT_TRUE(rt.scenes().LoadNow("MainMenu"));
  rt.RunFrames(2);
  Object("MainPanel").SetActive(false);
  Object("LoadingScreen").SetActive(true);
  EXPECT_EQ(PressBack(rt), BackRoute::kNothing);
  EXPECT_EQ(rt.time().timeScale, 1);

  // The toss under way: the key leaves it to land on its dialog.
  ASSERT_TRUE(rt.scenes().LoadNow("MainMenu"));
  rt.RunFrames(2);
  Object("MainPanel").SetActive(false);
  Object("TossMenu").SetActive(true);
  Object("TossButton").GetComponent<engine::Button>()->Press();
  PressBack(rt);
  EXPECT_EQ(rt.time().timeScale, 1);
  rt.RunSeconds(3);
  EXPECT_TRUE(Shown("WinToss") || Shown("LoadingScreen")) << "the toss came down";
}

// The stadium intro is a cut-scene with the pause button over it: the key
// pauses it and resumes it, and the first ball comes as before.
TEST_F(MenuBackTest, TheIntroCutScenePausesAndGoesOn) {
  MainMenu::modeValueToCheck = 1;
  MainMenu::oversValueToCheck = 1;
  MainMenu::battingValueToCheck = true;
  ASSERT_TRUE(rt.scenes().LoadNow("Cricket"));
  rt.RunSeconds(1);
  ASSERT_FALSE(Shown("playbutton")) << "still in the intro";
  EXPECT_EQ(PressBack(rt), BackRoute::kButton);
  EXPECT_EQ(rt.time().timeScale, 0);
  EXPECT_TRUE(Shown("PausePanel"));
  EXPECT_EQ(PressBack(rt), BackRoute::kButton);
  EXPECT_EQ(rt.time().timeScale, 1);
  rt.RunSeconds(6);
  EXPECT_TRUE(Shown("playbutton")) << "the first ball waits";
}

}  // namespace
}  // namespace app::testing
