/*
 * Turns the simulator's arguments into a SimOptions, or into the text and exit code to stop with.
 * CLI11 checks the values and writes most of them straight into the options; the role, the shot
 * and the scene overrides land in locals first and are converted once the parse has succeeded. The
 * overrides come last, since they read files and need the assets folder, and they can still refuse
 * the command line. The mix helpers work apart from parsing and turn a match number into a mode,
 * level and role.
 */
#include "app/sim/sim_options.h"

#include <CLI/CLI.hpp>

#include "app/number_checks.h"

namespace sim {
namespace {
constexpr int kBadCommandLine = 2;
// A day of game time: far past any match, and a frame count an int holds.
constexpr double kMostSeconds = 86400;
// The least a cap can be: one frame.
constexpr double kFixedFrameSeconds = 1.0 / 60;

// Returns the first error, or an empty string. After an error `o` may be half filled, so the
// caller must not pass it on.
std::string TuneFromCommandLine(const std::vector<std::string>& sets,
                                const std::vector<std::string>& tuningFiles, SimOptions& o) {
  for (const std::string& file : tuningFiles) {
    if (std::string e = ReadTuningFile(file, o.sceneSettings); !e.empty()) return e;
  }
  for (const std::string& text : sets) {
    SceneSetting s;
    if (std::string e = ParseSetting(text, s); !e.empty()) return "--set " + text + ": " + e;
    s.origin = "--set";
    o.sceneSettings.push_back(std::move(s));
  }
  if (o.sceneSettings.empty()) return {};
  // Runs after the whole parse, so --assets counts wherever it stands on the command line.
  TunedScenes tuned = TuneScenes(o.sceneSettings, o.assetsDir);
  if (!tuned.error.empty()) return tuned.error;
  o.tunedScenes = std::move(tuned.texts);
  return {};
}
}  // namespace

MixCell MixCellOf(int index) {
  const int cell = index % kMixCells;
  // The role changes with every match, the level every 2 and the mode every 6. Index 45 is cell 9:
  // mode 9 / 6 = 1, level 9 / 2 % 3 = 1, and an odd cell bowls.
  return {cell / 6, cell / 2 % 3, cell % 2 == 0};
}

SimOptions WithMixCell(SimOptions o, int index) {
  const MixCell c = MixCellOf(index);
  o.mode = c.mode;
  o.difficulty = c.difficulty;
  o.wantBat = c.wantBat;
  return o;
}

ParseResult ParseSimOptions(int argc, const char* const* argv) {
  SimOptions o;
  CLI::App app{
      "Plays One Wicket Cricket without a window: bots tap and drag the game's controls from "
      "the main menu to the result, and the match is printed as a scorecard.",
      "onewicket-sim"};
  CLI::Option* mode =
      app.add_option("--mode", o.mode,
                     "0 practice, 1 quick innings, 2 one innings, 3 chase, 4 defend, 5 full match")
          ->check(app::WholeNumber(0, 5));
  app.add_option("--overs", o.oversIndex, "index into the menu's overs list of the mode (0-5)")
      ->check(app::WholeNumber(0, 5));
  CLI::Option* difficulty = app.add_option("--difficulty", o.difficulty, "0 easy, 1 medium, 2 hard")
                                ->check(app::WholeNumber(0, 2));
  std::string role = "bat";
  CLI::Option* roleOption =
      app.add_option("--role", role, "bat or bowl; a lost toss or the mode may decide otherwise")
          ->check(CLI::IsMember({"bat", "bowl"}));
  // Only options really given count as excluded, so the defaults of mode, level and role do not
  // clash with --mix.
  app.add_flag("--mix", o.mix,
               "every mode, level and role in turn, a match each (mode, then level, then role)")
      ->excludes(mode)
      ->excludes(difficulty)
      ->excludes(roleOption);
  app.add_option("--seed", o.seed, "seed of the game's random numbers")->check(app::SeedNumber());
  app.add_option("--matches", o.matches, "matches to play, each seeded one more than the last")
      ->check(app::WholeNumber(1, 100000));
  app.add_option("--jobs", o.jobs,
                 "matches played at once, each in its own process (default: one per processor); "
                 "the output is the same whatever the number")
      ->check(app::WholeNumber(1, 1024));
  app.add_option("--bot-skill", o.botSkill, "the bots' aim and timing, 0 to 1")
      ->check(app::FiniteNumber(0, 1));
  app.add_flag("--json", o.json, "one JSON document instead of the scorecard");
  // The check sees only a value that was given, so the default 0, which lies below its range, gets
  // through.
  app.add_option("--max-seconds", o.maxSeconds,
                 "cap on the simulated seconds of each match (default: by its overs)")
      ->check(app::FiniteNumber(kFixedFrameSeconds, kMostSeconds));
  app.add_option("--svg", o.svgFile, "also draw each innings' wagon wheel and over chart (SVG)");
  app.add_option("--assets", o.assetsDir, "assets folder")->check(CLI::ExistingDirectory);
  std::string shot;
  std::vector<std::string> shotNames;
  for (const bots::ShotDirection& s : bots::kShots) {
    shotNames.emplace_back(s.name);
    shotNames.push_back(std::string("lofted ") + s.name);
  }
  app.add_option("--shot", shot, "the batting bot plays this one shot on every ball")
      ->check(CLI::IsMember(shotNames));
  std::vector<std::string> sets, tuningFiles;
  app.add_option("--set", sets,
                 "play with a scene value changed: \"Object/Component.field=value\" or "
                 "\"Object.position=[x, y, z]\" (repeatable; after --tuning)");
  app.add_option(
      "--tuning", tuningFiles,
      "a TOML file of scene values: [\"Object/Component\"] tables of fields (repeatable)");
  app.add_option("--record", o.recordDir, "keep every finished match in the store in this folder");
  // CLI11 looks the excluded name up at once and throws if it is unknown, so --record has to be
  // added before this.
  app.add_option("--records", o.recordsDir,
                 "print the record book of the store in this folder (with --json, as JSON) and "
                 "play nothing")
      ->check(CLI::ExistingDirectory)
      ->excludes("--record");

  ParseResult r;
  // CLI11's help exception derives from ParseError, so its handler must stand first; otherwise
  // --help would end with exit code 2.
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
  // The name is one of shotNames by now, or empty when --shot was not given.
  if (!shot.empty()) o.fixedShot = bots::FindShot(shot);
  if (std::string e = TuneFromCommandLine(sets, tuningFiles, o); !e.empty()) {
    r.exitCode = kBadCommandLine;
    r.output = "onewicket-sim: " + e + "\n";
    return r;
  }
  r.options = o;
  return r;
}

}  // namespace sim
