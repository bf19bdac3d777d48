// The command line of `onewicket`.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace app {

// Bounds of the numbers on the command line. A day of play is far past any
// match and keeps the frame count in an int; a screenshot's RGBA image (and
// the window) stays a few hundred megabytes at most.
constexpr double kMostSeconds = 86400;
constexpr int kMostScreenSide = 8192;
constexpr int64_t kMostScreenPixels = int64_t{7680} * 4320;

// Match settings written straight into MainMenu's class-wide fields, as the
// menu would, so that screenshots and tests can start in the match.
struct MatchPreset {
  int mode = 1;
  bool batting = true;
  int difficulty = 0;
  int overs = 0;  // 0: the mode's first choice
};

// A scripted tap: at `time` seconds of play, down for one frame, then up.
struct Tap {
  float time = 0;
  std::string object;  // tap the centre of this object's rect, if set
  engine::Vec2 pixel;  // else here: pixels from the top-left, as in the PNG
};

struct AppOptions {
  std::string scene;      // empty: "MainMenu", or "Cricket" with a preset
  std::string sceneFile;  // registers `scene` (or the file's stem) to this file
  std::string assetsDir;
  // The folder of the match history and preferences; empty: the user's data
  // folder, or nothing kept for a screenshot.
  std::string dataDir;
  std::string screenshot;  // render offscreen, write this PNG and exit
  float seconds = 3;       // of play before the screenshot, in 1/60 s frames
  int width = 1280, height = 720;
  std::optional<uint64_t> seed;  // none: 1 for screenshots, else from the clock
  std::optional<MatchPreset> preset;
  std::vector<Tap> taps;
  // SDL's video driver for the window ("x11", "wayland", "offscreen", ...); empty: SDL's
  // choice, which must be one that shows the window.
  std::string videoDriver;
  bool fullscreen = false;
  bool mute = false;
  bool verbose = false;        // echo the engine's debug log lines
  bool showColliders = false;  // draw the physics shapes over the scene
  bool frameRate = false;      // show the frame-rate read-out (F3 toggles it)

  std::string SceneName() const;
};

// Returns the exit status when the program should stop at once (0 after
// --help, 2 for a bad command line, with the message written to `err`),
// or -1 to go on.
int ParseAppOptions(int argc, const char* const* argv, AppOptions* out, std::ostream& outStream,
                    std::ostream& err);

// "X,Y@T" or "NAME@T"; false for anything else.
bool ParseTap(const std::string& text, Tap* tap);
// "WxH" with both positive, each at most kMostScreenSide, kMostScreenPixels in all.
bool ParseSize(const std::string& text, int* width, int* height);
// The overs a mode offers, in the menu's order; empty for practice.
std::vector<int> OversChoices(int mode);

}  // namespace app
