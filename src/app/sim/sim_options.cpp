#include "app/sim/sim_options.h"

#include <CLI/CLI.hpp>

namespace sim {
namespace {
constexpr int kBadCommandLine = 2;
}  // namespace

ParseResult ParseSimOptions(int argc, const char* const* argv) {
  SimOptions o;
  CLI::App app{
      "Plays One Wicket Cricket without a window: bots tap and drag the game's controls from "
      "the main menu to the result, and the match is printed as a scorecard.",
      "onewicket-sim"};
  app.add_option("--mode", o.mode,
                 "0 practice, 1 quick innings, 2 one innings, 3 chase, 4 defend, 5 full match")
      ->check(CLI::Range(0, 5));
  app.add_option("--overs", o.oversIndex, "index into the menu's overs list of the mode (0-5)")
      ->check(CLI::Range(0, 5));
  app.add_option("--difficulty", o.difficulty, "0 easy, 1 medium, 2 hard")->check(CLI::Range(0, 2));
  std::string role = "bat";
  app.add_option("--role", role, "bat or bowl; a lost toss or the mode may decide otherwise")
      ->check(CLI::IsMember({"bat", "bowl"}));
  app.add_option("--seed", o.seed, "seed of the game's random numbers")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--matches", o.matches, "matches to play, each seeded one more than the last")
      ->check(CLI::Range(1, 100000));
  app.add_option("--jobs", o.jobs,
                 "matches played at once, each in its own process (default: one per processor); "
                 "the output is the same whatever the number")
      ->check(CLI::Range(1, 1024));
  app.add_option("--bot-skill", o.botSkill, "the bots' aim and timing, 0 to 1")
      ->check(CLI::Range(0.0f, 1.0f));
  app.add_flag("--json", o.json, "one JSON document instead of the scorecard");
  app.add_option("--max-seconds", o.maxSeconds,
                 "cap on the simulated seconds of each match (default: by its overs)")
      ->check(CLI::PositiveNumber);
  app.add_option("--assets", o.assetsDir, "assets folder")->check(CLI::ExistingDirectory);

  ParseResult r;
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    r.output = app.help();
    return r;
  } catch (const CLI::ParseError& e) {
    r.exitCode = kBadCommandLine;
    r.output = "onewicket-sim: " + std::string(e.what()) + "\nRun with --help for the options.\n";
    return r;
  }
  o.wantBat = role == "bat";
  r.options = o;
  return r;
}

}  // namespace sim
