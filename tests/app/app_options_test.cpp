// The command line: what it accepts, what it refuses with status 2, and the
// match settings it presets.
#include <gtest/gtest.h>

#include <sstream>

#include "app/platform/app_options.h"
#include "app/platform/match_preset.h"
#include "match/class_wide_state.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"

namespace app {
namespace {

// Runs ParseAppOptions in-process on literal argument lists and checks the status, the options and
// the text it writes. Parse fills a fresh Parsed for each list, so no option carries over from one
// case to the next. Status -1 goes with an accepted line, 0 with --help and 2 with a refusal. The
// last test skips parsing and hands a MatchPreset straight to ApplyMatchPreset, which writes
// static fields that outlive the test.
struct Parsed {
  int status;
  AppOptions options;
  std::string out, err;
};

Parsed Parse(std::vector<const char*> args) {
  // The program's name takes the argv[0] place, so an empty list still gives a count of 1. The
  // vector is a by-value copy, which leaves the caller's list unchanged.
  args.insert(args.begin(), "onewicket");
  Parsed p;
  std::ostringstream out, err;
  p.status = ParseAppOptions(int(args.size()), args.data(), &p.options, out, err);
  p.out = out.str();
  p.err = err.str();
  return p;
}

TEST(AppOptionsTest, DefaultsStartTheMenuInA720pWindow) {
  Parsed p = Parse({});
  ASSERT_EQ(p.status, -1);
  EXPECT_EQ(p.options.SceneName(), "MainMenu");
  EXPECT_EQ(p.options.width, 1280);
  EXPECT_EQ(p.options.height, 720);
  EXPECT_FALSE(p.options.seed);
  EXPECT_FALSE(p.options.preset);
  EXPECT_TRUE(p.options.screenshot.empty());
}

TEST(AppOptionsTest, ScreenshotSizeSeedSceneAndTaps) {
  Parsed p = Parse({"--screenshot", "out.png", "--seconds", "2.5", "--size", "640x360", "--seed",
                    "42", "--scene", "Cricket", "--tap", "100,200@1.5", "--tap", "PlayButton@2"});
  ASSERT_EQ(p.status, -1) << p.err;
  const AppOptions& o = p.options;
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_FLOAT_EQ(o.seconds, 2.5f);
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 360);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.SceneName(), "Cricket");
  // An ASSERT, because the lines below index both taps.
  ASSERT_EQ(o.taps.size(), 2u);
  EXPECT_EQ(o.taps[0].pixel, (engine::Vec2{100, 200}));
  EXPECT_FLOAT_EQ(o.taps[0].time, 1.5f);
  EXPECT_TRUE(o.taps[0].object.empty());
  EXPECT_EQ(o.taps[1].object, "PlayButton");
  EXPECT_FLOAT_EQ(o.taps[1].time, 2);
}

TEST(AppOptionsTest, ASceneFileNamesItsSceneByItsStem) {
  Parsed p = Parse({"--scene-file", OWC_TEST_SCENES_DIR "/Nets.toml"});
  ASSERT_EQ(p.status, -1) << p.err;
  EXPECT_EQ(p.options.SceneName(), "Nets");
}

TEST(AppOptionsTest, BadCommandLinesAreRefusedWithStatusTwo) {
  // Each inner list is a whole command line. 18446744073709551616 is 2 to the 64th, one more than
  // an unsigned 64-bit integer holds, and 1e999 is beyond the range of a double.
  const std::vector<std::vector<const char*>> bad = {
      {"--frobnicate"},
      {"--size", "1280"},
      {"--size", "0x720"},
      {"--size", "12x7y"},
      {"--seconds", "-1"},
      {"--tap", "100,200"},
      {"--tap", "100,x@1"},
      {"--tap", "@1"},
      {"--mode", "6"},
      {"--difficulty", "1"},  // needs --mode
      {"--mode", "1", "--bat", "--bowl"},
      {"--mode", "2", "--overs", "3"},
      {"--mode", "1", "--difficulty", "3"},
      {"--scene-file", "/no/such/scene.toml"},
      // Numbers no setting can hold, refused as the simulator refuses them.
      {"--seconds", "nan"},
      {"--seconds", "inf"},
      {"--seconds", "40000000"},
      {"--seconds", "1e999"},
      {"--seed", "-1"},
      {"--seed", "18446744073709551616"},
      {"--seed", "0x10"},
      {"--tap", "Play@nan"},
      {"--tap", "Play@inf"},
      {"--tap", "Play@-1"},
      {"--tap", "nan,3@1"},
      {"--tap", "1e999,3@1"},
      {"--size", "16384x16384"},
      {"--size", "8192x8192"},
      {"--size", "99999999999x720"},
      {"--size", "-5x720"},
      {"--mode", "1.5"},
      {"--mode", "nan"},
      {"--mode", "1", "--overs", "nan"},
  };
  for (const auto& args : bad) {
    Parsed p = Parse(args);
    // The size check matters for --frobnicate, which stands alone and has no args[1] to print.
    EXPECT_EQ(p.status, 2) << args[0] << " " << (args.size() > 1 ? args[1] : "");
    EXPECT_FALSE(p.err.empty());
  }
  Parsed help = Parse({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--screenshot"), std::string::npos);
}

TEST(AppOptionsTest, MatchPresetsFollowTheMenusChoices) {
  // The values after the arguments are mode, batting, difficulty and overs. Options left out show
  // the defaults, which depend on the mode: overs come out as 1 for mode 1, 2 for mode 4 and 0 for
  // mode 0.
  const struct {
    std::vector<const char*> args;
    int mode;
    bool batting;
    int difficulty, overs;
  } cases[] = {
      {{"--mode", "3", "--bat", "--difficulty", "1", "--overs", "2"}, 3, true, 1, 2},
      {{"--mode", "1", "--bowl"}, 1, false, 0, 1},
      {{"--mode", "4"}, 4, false, 0, 2},  // the defending side bowls
      {{"--mode", "5", "--overs", "50"}, 5, true, 0, 50},
      {{"--mode", "0"}, 0, true, 0, 0},
      // The match scene without settings gets the menu's first choices, never 0 overs.
      {{"--scene", "Cricket"}, 1, true, 0, 1},
  };
  for (const auto& c : cases) {
    Parsed p = Parse(c.args);
    ASSERT_EQ(p.status, -1) << p.err;
    // Stops the test before an empty preset is dereferenced below.
    ASSERT_TRUE(p.options.preset);
    // Holds for the --mode cases too, though they name no scene.
    EXPECT_EQ(p.options.SceneName(), "Cricket");
    const MatchPreset& m = *p.options.preset;
    EXPECT_EQ(m.mode, c.mode);
    EXPECT_EQ(m.batting, c.batting) << c.mode;
    EXPECT_EQ(m.difficulty, c.difficulty);
    EXPECT_EQ(m.overs, c.overs) << c.mode;
  }
}

TEST(MatchPresetTest, WritesTheMenusClassWideSettings) {
  // Stale values on purpose: the zero and false expected below then prove that ApplyMatchPreset
  // cleared them.
  MainMenu::TargetScore = 99;
  MainMenu::GameOverResultShow = true;
  GameManager::FreeHit = true;
  ApplyMatchPreset({.mode = 5, .batting = false, .difficulty = 2, .overs = 10});
  EXPECT_EQ(MainMenu::modeValueToCheck, 5);
  EXPECT_TRUE(MainMenu::CompleteMatch);
  EXPECT_FALSE(MainMenu::practiceMode);
  EXPECT_FALSE(MainMenu::battingValueToCheck);
  EXPECT_EQ(MainMenu::difficultyValueToCheck, 2);
  EXPECT_EQ(MainMenu::oversValueToCheck, 10);
  EXPECT_EQ(MainMenu::TargetScore, 0);  // a fresh match, as after the menu
  EXPECT_FALSE(MainMenu::GameOverResultShow);
  EXPECT_FALSE(GameManager::FreeHit) << "nor the flags of a match played before";

  // Applied over the mode 5 settings with no reset between, so both flags have to flip.
  ApplyMatchPreset({.mode = 0});
  EXPECT_TRUE(MainMenu::practiceMode);
  EXPECT_FALSE(MainMenu::CompleteMatch);
  // Reached even when a check fails, since the checks above are all EXPECTs.
  ResetClassWideState();
}

}  // namespace
}  // namespace app
