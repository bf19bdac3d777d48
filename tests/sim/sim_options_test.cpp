// The command line: what each flag sets, and the refusals with status 2.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/sim_options.h"

namespace {

// Builds a command line in the form main receives it. The program name goes in front because the
// parser is handed argc and argv, and it must go in before any pointer is taken, since inserting
// moves the strings that argv points into.
sim::ParseResult Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "onewicket-sim");
  std::vector<const char*> argv;
  argv.reserve(args.size());
  // The loop variable has to be a reference. A copy would die at the end of each pass and leave
  // its pointer dangling, while the strings in args live until the parser has returned.
  for (const std::string& a : args) argv.push_back(a.c_str());
  return sim::ParseSimOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(SimOptions, DefaultsPlayOneMediumQuickInningsOfOneOverBatting) {
  sim::ParseResult r = Parse({});
  // An assertion rather than an expectation, because the lines below dereference the optional and
  // a refusal leaves it empty.
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->mode, 1);
  EXPECT_EQ(r.options->oversIndex, 0);
  EXPECT_EQ(r.options->difficulty, 1);
  EXPECT_TRUE(r.options->wantBat);
  EXPECT_EQ(r.options->matches, 1);
  EXPECT_FALSE(r.options->json);
  // Zero can only mean that the flag was left out, since an explicit --max-seconds 0 is refused
  // further down.
  EXPECT_EQ(r.options->maxSeconds, 0);
}

// Mode, overs, difficulty, role, matches, json and the time limit all get values other than their
// defaults, so a flag that is accepted but never stored fails here. Keep it so when a default
// changes. The mix, shot and scene flags have tests of their own.
TEST(SimOptions, EveryFlagReachesItsSetting) {
  sim::ParseResult r = Parse({"--mode", "5", "--overs", "3", "--difficulty", "2", "--role", "bowl",
                              "--seed", "99", "--matches", "4", "--bot-skill", "0.25", "--json",
                              "--max-seconds", "900", "--assets", OWC_ASSETS_DIR});
  ASSERT_TRUE(r.options) << r.output;
  const sim::SimOptions& o = *r.options;
  EXPECT_EQ(o.mode, 5);
  EXPECT_EQ(o.oversIndex, 3);
  EXPECT_EQ(o.difficulty, 2);
  EXPECT_FALSE(o.wantBat);
  EXPECT_EQ(o.seed, 99u);
  EXPECT_EQ(o.matches, 4);
  EXPECT_FLOAT_EQ(o.botSkill, 0.25f);
  EXPECT_TRUE(o.json);
  EXPECT_EQ(o.maxSeconds, 900);
  EXPECT_EQ(o.assetsDir, OWC_ASSETS_DIR);
}

// The seed is 2^64 - 1, the largest a uint64_t holds; one more is refused below. The skill may be
// written with an exponent, as 1e0, but the whole-number flags may not: --matches 1e3 is refused.
TEST(SimOptions, NumbersAtTheEndsOfTheirRangesAreTaken) {
  sim::ParseResult r = Parse({"--seed", "18446744073709551615", "--bot-skill", "1e0",
                              "--max-seconds", "86400", "--matches", "100000"});
  ASSERT_TRUE(r.options) << r.output;
  EXPECT_EQ(r.options->seed, UINT64_MAX);
  EXPECT_FLOAT_EQ(r.options->botSkill, 1);
  EXPECT_EQ(r.options->maxSeconds, 86400);
  EXPECT_EQ(r.options->matches, 100000);
}

// The role changes fastest, then the level, then the mode, so index = 6 * mode + 2 * level + (0 to
// bat, 1 to bowl). Index 29 is 24 + 4 + 1: mode 4, level 2, bowling. Six modes of six cells make
// 36, after which the order starts again: 43 is 36 + 7, the same cell as 7.
TEST(SimOptions, AMixTakesTheCellsModeByModeThenLevelThenRole) {
  ASSERT_TRUE(Parse({"--mix"}).options->mix);
  EXPECT_FALSE(Parse({}).options->mix);
  struct Case {
    int index, mode, difficulty;
    bool wantBat;
  };
  for (const Case& c : {Case{0, 0, 0, true}, Case{1, 0, 0, false}, Case{2, 0, 1, true},
                        Case{5, 0, 2, false}, Case{6, 1, 0, true}, Case{29, 4, 2, false},
                        Case{35, 5, 2, false}, Case{36, 0, 0, true}, Case{43, 1, 0, false}}) {
    const sim::MixCell cell = sim::MixCellOf(c.index);
    EXPECT_EQ(cell.mode, c.mode) << c.index;
    EXPECT_EQ(cell.difficulty, c.difficulty) << c.index;
    EXPECT_EQ(cell.wantBat, c.wantBat) << c.index;
  }
}

// Help leaves the options empty just as a refusal does, so a caller must look at the exit code, 0
// here against 2, to tell the two apart.
TEST(SimOptions, HelpStopsWithStatusZero) {
  sim::ParseResult r = Parse({"--help"});
  EXPECT_FALSE(r.options);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.output.find("--bot-skill"), std::string::npos);
}

TEST(SimOptions, AFixedShotAndSceneValuesReachTheirSettings) {
  sim::ParseResult r = Parse({"--shot", "lofted pull", "--set", "Boundry/Collider.radius=70",
                              "--set", "FielderCover.position=[-20, 0, 5]"});
  ASSERT_TRUE(r.options) << r.output;
  ASSERT_TRUE(r.options->fixedShot);
  // The shot is stored as an index into bots::kShots, with the word "lofted" split off into its
  // own flag. Comparing the name keeps the test independent of the table's order.
  EXPECT_STREQ(bots::kShots[r.options->fixedShot->shot].name, "pull");
  EXPECT_TRUE(r.options->fixedShot->lofted);
  ASSERT_EQ(r.options->sceneSettings.size(), 2u);
  EXPECT_EQ(r.options->sceneSettings[1].object, "FielderCover");
  // The command line names objects, not scenes, yet the tuned result is filed under the scene they
  // were found in.
  EXPECT_EQ(r.options->tunedScenes.count("Cricket"), 1u);
  EXPECT_FALSE(Parse({}).options->fixedShot);
  EXPECT_TRUE(Parse({}).options->tunedScenes.empty());
}

TEST(SimOptions, BadCommandLinesAreRefusedWithStatusTwoAndTheReason) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  const Case cases[] = {
      {{"--mode", "6"}, "--mode"},
      {{"--mode", "-1"}, "--mode"},
      {{"--mode", "one"}, "--mode"},
      {{"--overs", "6"}, "--overs"},
      {{"--difficulty", "3"}, "--difficulty"},
      {{"--role", "keep"}, "--role"},
      {{"--seed", "-4"}, "--seed"},
      {{"--matches", "0"}, "--matches"},
      {{"--bot-skill", "1.5"}, "--bot-skill"},
      {{"--max-seconds", "0"}, "--max-seconds"},
      {{"--assets", "/no/such/folder"}, "--assets"},
      {{"--mode"}, "--mode"},
      {{"--speed", "3"}, "--speed"},
      {{"extra"}, "extra"},
      {{"--shot", "hook"}, "--shot"},
      {{"--set", "Nobody/Collider.radius=3"}, "Nobody"},
      {{"--tuning", "/no/such/tuning.toml"}, "/no/such/tuning.toml"},
      // Numbers no setting can hold: not finite, past the type, not plain decimal.
      {{"--bot-skill", "nan"}, "--bot-skill"},
      {{"--bot-skill", "-nan"}, "--bot-skill"},
      {{"--bot-skill", "inf"}, "--bot-skill"},
      {{"--bot-skill", "0x0.8p0"}, "--bot-skill"},
      {{"--max-seconds", "nan"}, "--max-seconds"},
      {{"--max-seconds", "inf"}, "--max-seconds"},
      {{"--max-seconds", "1e999"}, "--max-seconds"},
      {{"--max-seconds", "1e9"}, "--max-seconds"},
      {{"--seed", "18446744073709551616"}, "--seed"},
      {{"--seed", "99999999999999999999999"}, "--seed"},
      {{"--seed", "-1"}, "--seed"},
      {{"--seed", "1.5"}, "--seed"},
      {{"--seed", " 7"}, "--seed"},
      {{"--matches", "99999999999"}, "--matches"},
      {{"--matches", "1e3"}, "--matches"},
      {{"--mode", "1.0"}, "--mode"},
      // A mix plays every mode, level and role: none of them can be asked for as well.
      {{"--mix", "--mode", "2"}, "--mix"},
      {{"--difficulty", "0", "--mix"}, "--mix"},
      {{"--mix", "--role", "bowl"}, "--mix"},
  };
  // Status 2 alone would not show that the right check refused the line, so the output must also
  // mention the flag or value at fault. The trace takes the first argument, so no row may have an
  // empty list.
  for (const Case& c : cases) {
    sim::ParseResult r = Parse(c.args);
    SCOPED_TRACE(c.args.front());
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.output.find(c.mentions), std::string::npos) << r.output;
  }
}

}  // namespace
