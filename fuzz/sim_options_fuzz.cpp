// libFuzzer target: the simulator's command line, one argument per line of
// the input. Whatever it is, it is refused with a reason or gives options
// that are all in range: no NaN, no wrapped number, no negative count.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/sim_options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> args{"onewicket-sim"};
  std::string arg;
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      args.push_back(arg);
      arg.clear();
    } else {
      arg += char(data[i]);
    }
  }
  if (!arg.empty()) args.push_back(arg);
  std::vector<const char*> argv;
  argv.reserve(args.size());
  for (const std::string& a : args) argv.push_back(a.c_str());

  sim::ParseResult r = sim::ParseSimOptions(int(argv.size()), argv.data());
  if (!r.options) {
    if (r.exitCode != 0 && r.output.empty()) __builtin_trap();  // refused without a reason
    return 0;
  }
  const sim::SimOptions& o = *r.options;
  const bool inRange = o.mode >= 0 && o.mode <= 5 && o.oversIndex >= 0 && o.oversIndex <= 5 &&
                       o.difficulty >= 0 && o.difficulty <= 2 && o.matches >= 1 &&
                       std::isfinite(o.botSkill) && o.botSkill >= 0 && o.botSkill <= 1 &&
                       std::isfinite(o.maxSeconds) && o.maxSeconds >= 0;
  if (!inRange) __builtin_trap();
  return 0;
}
