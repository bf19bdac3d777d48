// The volume, the quit dialog, the store links, the click sound and the way
// back from the match.
#include "engine/audio.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "menu/menu_links.h"
#include "menu/popup.h"
#include "menu_fixture.h"
#include "presentation/frame_rate_switch.h"

namespace menu_test {
namespace {

using ControlsTest = MenuTest;

// Plays the menu's controls by touch and checks what they leave behind in the runtime's services:
// mixer level, analytics events, opened store pages, played sounds and the quit request. The
// services belong to the fixture's runtime and outlive a reload of the menu scene, so tests
// compare counts before and after a press or clear the record first. This helper reads the mixer's
// level for the volume test.
float Volume(engine::Runtime& rt) {
  // No test expects 1, so a failed lookup cannot pass for a real level.
  float db = 1;
  EXPECT_TRUE(rt.services().audio.mixer().GetFloat("Volume", db));
  return db;
}

TEST_F(ControlsTest, VolumeSliderSetsTheMixersVolume) {
  engine::Rect track = engine::ScreenRect(Obj("VolumeSlider"));
  engine::Vec2 quarter{track.min.x + track.size().x * 0.25f, track.center().y};
  rt.input().TouchDown(0, quarter);
  rt.Step(engine::kFixedFrame);
  // Read while the finger is still down: the press alone must move the slider, without a drag or a
  // release.
  EXPECT_NEAR(Volume(rt), -60, 0.5f);
  rt.input().TouchUp(0, quarter);
  rt.Step(engine::kFixedFrame);
  menu->SetVolume(-12);
  EXPECT_FLOAT_EQ(Volume(rt), -12);

  // The menu entered again shows the level the mixer kept.
  LoadMenu();
  // The slider has to take its value from the mixer on load. If the scene's own slider value won
  // instead, the player's level would be lost on each return to the menu.
  EXPECT_FLOAT_EQ(Obj("VolumeSlider").GetComponent<engine::Slider>()->value(), -12);
  EXPECT_FLOAT_EQ(Volume(rt), -12);
}

TEST_F(ControlsTest, FrameRateOptionShowsTheReadoutAndSaysSo) {
  ASSERT_FALSE(FrameRateSwitch::shown);
  for (bool on : {true, false}) {
    Tap("FrameRateButton");
    EXPECT_EQ(Obj("FrameRateButtonLabel").GetComponent<engine::Text>()->text,
              on ? "FPS: On" : "FPS: Off");
    EXPECT_EQ(Shown("FrameRate"), on);
  }
  // The switch lasts into the next scene.
  Tap("FrameRateButton");
  // The loop ended with the switch off, so the tap before this turned it on again for the reload.
  LoadMenu();
  rt.Step(engine::kFixedFrame);
  EXPECT_TRUE(Shown("FrameRate"));
  // The flag is static and the fixture does not reset it, so leaving it on would fail this test's
  // first assertion when it is repeated in the same process.
  FrameRateSwitch::shown = false;
}

TEST_F(ControlsTest, QuitDialogRecordsEachAnswer) {
  Tap("ExitButton");
  EXPECT_EQ(LastEvent(), (engine::AnalyticsEvent{"OnExit", "MainMenu"}));
  EXPECT_TRUE(Shown("QuitDialog"));
  Tap("QuitBackButton");
  EXPECT_EQ(LastEvent(), (engine::AnalyticsEvent{"OnExit", "No"}));
  EXPECT_FALSE(Shown("QuitDialog"));
  EXPECT_FALSE(rt.quitRequested());

  Tap("ExitButton");
  Tap("YesButton");
  EXPECT_EQ(LastEvent(), (engine::AnalyticsEvent{"OnExit", "Yes"}));
  EXPECT_TRUE(rt.quitRequested());
  // The dialog was opened twice, once before each answer, and each opening records its own event.
  EXPECT_EQ(Count("OnExit", "MainMenu"), 2);
}

TEST_F(ControlsTest, QuitDialogBlocksTheMainPanel) {
  // Play stays hidden until a mode is chosen, so one is picked first to put a real button under
  // the dialog.
  Tap("QuickInningsButton");
  Tap("ExitButton");
  // Counted after the dialog opens, because opening it records an event of its own.
  const size_t events = rt.services().analytics.events().size();
  engine::Vec2 at = engine::ScreenCenter(Obj("PlayButton"));
  rt.input().TouchDown(0, at);
  rt.Step(engine::kFixedFrame);
  rt.input().TouchUp(0, at);
  rt.Step(engine::kFixedFrame);
  EXPECT_EQ(rt.services().analytics.events().size(), events);
  EXPECT_FALSE(Shown("CountryselectionMenu"));
}

TEST_F(ControlsTest, StoreButtonsOpenTheirPages) {
  struct Case {
    const char* button;
    bool inQuitDialog;
    bool rating;
    int events;  // recorded by the press
  };
  const Case cases[] = {
      {"RateButton", false, true, 1},
      {"MoreGamesButton", false, false, 1},
      {"QuitRateButton", true, true, 0},
      {"QuitMoreGamesButton", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Reloading closes the quit dialog left open by an earlier case, so every case starts from the
    // main panel.
    LoadMenu();
    if (c.inQuitDialog) Tap("ExitButton");
    // Both counts are taken after the dialog is opened, so its OnExit event is not charged to the
    // store button.
    const size_t opened = rt.services().storeLink.opened().size();
    const size_t events = rt.services().analytics.events().size();
    Tap(c.button);
    const auto& links = rt.services().storeLink;
    ASSERT_EQ(links.opened().size(), opened + 1) << "one page per press";
    EXPECT_EQ(links.opened().back(), c.rating ? links.rateAddress : links.moreGamesAddress);
    ASSERT_EQ(rt.services().analytics.events().size(), events + c.events);
    // For the quit dialog's buttons the last event is still the OnExit one, so there is nothing of
    // theirs to compare.
    if (c.events) {
      EXPECT_EQ(LastEvent(), (engine::AnalyticsEvent{"MainMenu", c.rating ? "RateUS" : "More"}));
    }
  }
}

TEST_F(ControlsTest, PlayWaitsForAModeThenRecordsAndOpensTheSidesPanel) {
  EXPECT_FALSE(Shown("PlayButton")) << "no mode is chosen when the menu starts";
  Tap("QuickInningsButton");
  ASSERT_TRUE(Shown("PlayButton"));
  Tap("PlayButton");
  EXPECT_EQ(LastEvent(), (engine::AnalyticsEvent{"OnPlay", "MainMenu"}));
  EXPECT_FALSE(Shown("MainPanel"));
  EXPECT_TRUE(Shown("CountryselectionMenu"));
  Tap("CountryBackButton");
  EXPECT_TRUE(Shown("MainPanel"));
}

TEST_F(ControlsTest, ButtonsClick) {
  rt.services().audio.ClearPlays();
  Tap("NextDifficultyButton");
  const auto& plays = rt.services().audio.plays();
  // A tap is a press and a release over two frames, and together they must give a single click.
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays.back().clip, "click");
  EXPECT_EQ(plays.back().source, "ButtonClickSound");
}

TEST_F(ControlsTest, PopUpWritesItsTextEachTimeItIsShown) {
  auto* popUp = Obj("LoadingScreen").GetComponent<PopUp>();
  Obj("LoadingScreen").SetActive(true);
  EXPECT_TRUE(Shown("TipPanel"));
  EXPECT_EQ(TextOf("TipText"), popUp->text_to_show);
  Obj("LoadingScreen").SetActive(false);
  // The panel's own active flag is cleared too, so the second showing has to switch it on again
  // and not merely reveal it with its parent.
  Obj("TipPanel").SetActive(false);
  popUp->text_to_show = "Bowl at the stumps";
  Obj("LoadingScreen").SetActive(true);
  EXPECT_TRUE(Shown("TipPanel"));
  EXPECT_EQ(TextOf("TipText"), "Bowl at the stumps");
}

TEST_F(ControlsTest, TheWayBackFromTheMatchStartsTheMenuAfresh) {
  ToSidePanel("ChaseButton");
  Tap("StartBattingButton");
  RunUntil([&] { return InMatch(); }, 10.2f);
  ASSERT_TRUE(MainMenu::battingValueToCheck);
  rt.time().timeScale = 0;  // paused in the match

  rt.scene().Find("Home")->GetComponent<MiniGameIndex>()->LoadScene();
  rt.Step(engine::kFixedFrame);
  EXPECT_EQ(rt.scene().name(), "MainMenu");
  // The first step brought in the menu scene; this one runs its first frame, whose start step
  // restores the time scale and clears the choices.
  rt.Step(engine::kFixedFrame);
  EXPECT_FLOAT_EQ(rt.time().timeScale, 1);
  EXPECT_FALSE(MainMenu::battingValueToCheck);
  EXPECT_EQ(MainMenu::modeValueToCheck, 0);
}

}  // namespace
}  // namespace menu_test
