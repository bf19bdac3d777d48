/*
 * Turns the command line into AppOptions. CLI11 handles the single options; the size, the taps and
 * the link between overs and mode are checked afterwards, throwing CLI11's own errors so that
 * every refusal ends in one catch. The match preset is built last, and SceneName depends on it for
 * its default. Options may be partly filled when parsing fails, so use them only after a negative
 * return.
 */
#include "app/platform/app_options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "app/number_checks.h"
#include "menu/menu_modes.h"

namespace app {

namespace {

// The range is checked in double before narrowing, and out is left alone on failure.
bool ParseFloat(const std::string& s, double min, double max, float* out) {
  double v;
  if (!ReadNumber(s, min, max, &v)) return false;
  *out = float(v);
  return true;
}

std::string Join(const std::vector<int>& v) {
  std::string s;
  // The separator goes in front of each number but the first: 5 and 10 become "5, 10".
  for (int x : v) s += (s.empty() ? "" : ", ") + std::to_string(x);
  return s;
}

}  // namespace

// An explicit name wins, then the scene file's name without folder or extension
// ("scenes/Nets.json" gives "Nets"), then the default, which turns on whether a preset exists.
std::string AppOptions::SceneName() const {
  if (!scene.empty()) return scene;
  if (!sceneFile.empty()) return std::filesystem::path(sceneFile).stem().string();
  return preset ? "Cricket" : "MainMenu";
}

// Returns a copy, empty when the mode has no list; callers must allow for that before taking the
// first entry.
std::vector<int> OversChoices(int mode) {
  const menu::OversList* list = menu::OversListFor(mode);
  if (!list) return {};
  return {list->begin(), list->end()};
}

bool ParseTap(const std::string& text, Tap* tap) {
  // Splitting at the last '@' lets a name contain one: "A@B@2" taps "A@B" at 2 seconds. "@2" has
  // no target and is refused.
  size_t at = text.rfind('@');
  if (at == std::string::npos || at == 0) return false;
  Tap t;
  if (!ParseFloat(text.substr(at + 1), 0, kMostSeconds, &t.time)) return false;
  std::string where = text.substr(0, at);
  size_t comma = where.find(',');
  if (comma != std::string::npos &&
      ParseFloat(where.substr(0, comma), -kMostScreenSide, kMostScreenSide, &t.pixel.x) &&
      ParseFloat(where.substr(comma + 1), -kMostScreenSide, kMostScreenSide, &t.pixel.y)) {
    *tap = t;
    return true;
  }
  if (comma != std::string::npos) return false;  // "3,x@1" is a typo, not a name
  t.object = where;
  *tap = t;
  return true;
}

bool ParseSize(const std::string& text, int* width, int* height) {
  // Splits at the first 'x'; in "1280x720x2" the rest, "720x2", is not a whole number and is
  // refused.
  size_t x = text.find('x');
  if (x == std::string::npos) return false;
  int w, h;
  // The tests run left to right, so w and h are both set before they are multiplied. The product
  // is taken in 64 bits so that it cannot overflow int before the comparison.
  if (!ReadWhole(text.substr(0, x), 1, kMostScreenSide, &w) ||
      !ReadWhole(text.substr(x + 1), 1, kMostScreenSide, &h) || int64_t(w) * h > kMostScreenPixels)
    return false;
  *width = w;
  *height = h;
  return true;
}

// Returns -1 when the program should go on, otherwise the exit status: 0 after help, 2 for a
// command line it refuses.
int ParseAppOptions(int argc, const char* const* argv, AppOptions* o, std::ostream& outStream,
                    std::ostream& err) {
  CLI::App cli{"One Wicket Cricket: bat or bowl against the computer; one wicket ends an innings.",
               "onewicket"};
  std::string size;
  std::vector<std::string> taps;
  uint64_t seed = 0;
  // The -1 stands for no --mode, since the option itself accepts only 0 to 5.
  int mode = -1, difficulty = 0, overs = 0;
  bool bat = false, bowl = false;

  cli.add_option("--scene", o->scene, "Scene to start in (default MainMenu; Cricket with --mode)");
  cli.add_option("--scene-file", o->sceneFile, "Scene file to register under --scene's name")
      ->check(CLI::ExistingFile);
  cli.add_option("--assets", o->assetsDir, "Assets folder (scenes/ inside)");
  cli.add_option("--data-dir", o->dataDir,
                 "Folder of the match history and preferences (default: the user's data folder)");
  cli.add_option("--screenshot", o->screenshot,
                 "Render offscreen after --seconds of play, write this PNG and exit");
  cli.add_option("--seconds", o->seconds, "Seconds of play before the screenshot")
      ->check(FiniteNumber(0, kMostSeconds));
  cli.add_option("--size", size, "Window or screenshot size, WxH (default 1280x720)");
  cli.add_option("--seed", seed, "Seed of the game's random numbers")->check(SeedNumber());
  cli.add_option("--tap", taps,
                 "Tap at a time: X,Y@SECONDS (pixels from the top-left) or NAME@SECONDS");
  cli.add_option("--video-driver", o->videoDriver,
                 "SDL video driver for the window (offscreen runs it unseen)");
  cli.add_flag("--fullscreen", o->fullscreen, "Start fullscreen (F11 toggles)");
  cli.add_flag("--mute", o->mute, "No sound");
  cli.add_flag("--verbose", o->verbose, "Echo the game's debug log lines");
  cli.add_flag("--frame-rate", o->frameRate, "Show the frame-rate read-out (F3 toggles it)");
  cli.add_flag("--show-colliders", o->showColliders, "Draw the physics shapes (debugging)");

  const char* group = "Match settings (start in the match, skipping the menu)";
  auto* modeOpt =
      cli.add_option("--mode", mode, "0 practice, 1-2 single innings, 3 chase, 4 defend, 5 match")
          ->check(WholeNumber(0, 5))
          ->group(group);
  // Both side flags are errors without --mode, and giving the two together is refused below.
  auto* batOpt = cli.add_flag("--bat", bat, "The player bats")->group(group)->needs(modeOpt);
  auto* bowlOpt = cli.add_flag("--bowl", bowl, "The player bowls")->group(group)->needs(modeOpt);
  batOpt->excludes(bowlOpt);
  cli.add_option("--difficulty", difficulty, "0 easy, 1 medium, 2 hard")
      ->check(WholeNumber(0, 2))
      ->group(group)
      ->needs(modeOpt);
  // This range is only a first sieve: the overs allowed depend on the mode, which is known once
  // parsing is over.
  auto* oversOpt = cli.add_option("--overs", overs, "Overs per innings, one the mode offers")
                       ->check(WholeNumber(0, 1000))
                       ->group(group)
                       ->needs(modeOpt);

  try {
    cli.parse(argc, argv);
    if (!size.empty() && !ParseSize(size, &o->width, &o->height)) {
      throw CLI::ValidationError("--size", "expected WxH such as 1280x720, each side at most " +
                                               std::to_string(kMostScreenSide) + " and " +
                                               std::to_string(kMostScreenPixels) +
                                               " pixels in all, got '" + size + "'");
    }
    // Taps keep the order of the command line; they are not sorted by time.
    for (const std::string& t : taps) {
      Tap tap;
      if (!ParseTap(t, &tap)) {
        throw CLI::ValidationError("--tap",
                                   "expected X,Y@SECONDS or NAME@SECONDS, got '" + t + "'");
      }
      o->taps.push_back(tap);
    }
    // True only when --overs was given, which also guarantees a mode. Practice skips the list, so
    // there anything from 0 to 1000 passes.
    if (*oversOpt) {
      std::vector<int> choices = OversChoices(mode);
      if (mode > menu::kPracticeMode &&
          std::find(choices.begin(), choices.end(), overs) == choices.end()) {
        throw CLI::ValidationError("--overs", "mode " + std::to_string(mode) + " offers " +
                                                  Join(choices) + " overs, not " +
                                                  std::to_string(overs));
      }
    }
  } catch (const CLI::ParseError& e) {
    // CLI11 reports --help by throwing too, with exit code 0, and that text goes to the normal
    // output. For real errors its various codes become a single 2, with all text sent to err.
    if (e.get_exit_code() == 0) return cli.exit(e, outStream, err);
    cli.exit(e, err, err);
    return 2;
  }
  // Asking whether the option was given, not looking at its value, keeps "--seed 0" apart from no
  // seed at all.
  if (cli.count("--seed")) o->seed = seed;
  if (mode >= 0) {
    MatchPreset p;
    p.mode = mode;
    // Defend is the bowling side's chase; otherwise batting unless asked.
    p.batting = bowl ? false : bat ? true : mode != menu::kDefendMode;
    p.difficulty = difficulty;
    std::vector<int> choices = OversChoices(mode);
    // Given overs win, then the first entry the mode offers, then 0 for a mode without a list.
    p.overs = *oversOpt ? overs : choices.empty() ? 0 : choices.front();
    o->preset = p;
  } else if (o->SceneName() == "Cricket") {
    // The match scene needs the menu's settings: without them it would play 0 overs, which
    // the menu never starts. It gets what the menu offers first.
    MatchPreset p;
    // Taking the front needs a non-empty list, so MatchPreset's default mode must be one that has
    // overs to offer.
    p.overs = OversChoices(p.mode).front();
    o->preset = p;
  }
  return -1;
}

}  // namespace app
