// onewicket-sim: the game without a window. Bots play it through its
// controls; the match is printed as a scorecard or as JSON.
#include <cstdio>
#include <iostream>
#include <vector>

#include "app/sim/match_driver.h"
#include "app/sim/report.h"
#include "app/sim/scene_tuning.h"
#include "app/sim/sim_options.h"

int main(int argc, char** argv) {
  sim::ParseResult parsed = sim::ParseSimOptions(argc, argv);
  if (!parsed.options) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.output;
    return parsed.exitCode;
  }
  sim::SimOptions& o = *parsed.options;
  sim::SceneFileCopies tuned(o.tunedScenes);
  if (!tuned.error().empty()) {
    std::cerr << "onewicket-sim: " << tuned.error() << "\n";
    return 1;
  }
  o.sceneFiles = tuned.files();
  std::vector<sim::MatchRecord> matches;
  for (int i = 0; i < o.matches; ++i) matches.push_back(sim::PlayMatch(o, o.seed + i));
  std::cout << (o.json ? sim::ReportJson(o, matches) : sim::ScorecardText(o, matches));
  for (const sim::MatchRecord& m : matches) {
    if (!m.finished) return 1;
  }
  return 0;
}
