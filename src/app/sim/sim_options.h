// The simulator's command line.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/bots/shot_table.h"
#include "app/sim/scene_tuning.h"

namespace sim {

struct SimOptions {
  int mode = 1;
  int oversIndex = 0;
  int difficulty = 1;
  bool wantBat = true;
  uint64_t seed = 1;
  int matches = 1;
  // Every mode, level and role in turn, one match each (mode, then level, then role:
  // match i plays cell i % kMixCells); mode, difficulty and wantBat are then unused.
  bool mix = false;
  // Processes playing matches at once; 0: one for each processor.
  int jobs = 0;
  float botSkill = 0.7f;
  bool json = false;
  // Simulated seconds a match may last; 0 leaves it to the match's length.
  double maxSeconds = 0;
  // Where to draw the innings' wagon wheels and over charts; empty for none.
  std::string svgFile;
  // Empty: the assets the program was built with.
  std::string assetsDir;
  // The batting bot plays this one shot on every ball instead of choosing.
  std::optional<bots::FixedShot> fixedShot;
  // Scene values played instead of the files' (--tuning files, then --set), as the
  // tuned scene texts by scene name; empty when nothing is overridden.
  std::vector<SceneSetting> sceneSettings;
  std::map<std::string, std::string> tunedScenes;
  // Scene name -> file the matches load it from instead of the assets' own.
  std::map<std::string, std::string> sceneFiles;
  // A folder whose store keeps every finished match; empty: nothing is kept.
  std::string recordDir;
  // A folder whose record book is printed instead of playing.
  std::string recordsDir;
};

// The mix's cells: six modes, three levels, two roles.
constexpr int kMixCells = 6 * 3 * 2;

// Match `index` of a mix: its cell's mode, level and wished role.
struct MixCell {
  int mode = 0;
  int difficulty = 0;
  bool wantBat = true;
};
MixCell MixCellOf(int index);
// `o` playing match `index`'s cell of the mix instead of its own mode, level and role.
SimOptions WithMixCell(SimOptions o, int index);

struct ParseResult {
  std::optional<SimOptions> options;  // empty when the program should stop
  int exitCode = 0;                   // 0 after --help, 2 for a bad command line
  std::string output;                 // help text or the reason for refusing
};

ParseResult ParseSimOptions(int argc, const char* const* argv);

}  // namespace sim
