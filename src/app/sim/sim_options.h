// The simulator's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sim {

struct SimOptions {
  int mode = 1;
  int oversIndex = 0;
  int difficulty = 1;
  bool wantBat = true;
  uint64_t seed = 1;
  int matches = 1;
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
  // A folder whose store keeps every finished match; empty: nothing is kept.
  std::string recordDir;
  // A folder whose record book is printed instead of playing.
  std::string recordsDir;
};

struct ParseResult {
  std::optional<SimOptions> options;  // empty when the program should stop
  int exitCode = 0;                   // 0 after --help, 2 for a bad command line
  std::string output;                 // help text or the reason for refusing
};

ParseResult ParseSimOptions(int argc, const char* const* argv);

}  // namespace sim
