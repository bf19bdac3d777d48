// onewicket-sim: the game without a window. Bots play it through its
// controls; the match is printed as a scorecard or as JSON.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <vector>

#include "app/sim/match_driver.h"
#include "app/sim/match_svg.h"
#include "app/sim/report.h"
#include "app/sim/scene_tuning.h"
#include "app/sim/sim_options.h"
#include "app/store/match_keeper.h"
#include "app/store/record_book_text.h"
#include "app/store/store.h"

namespace {

int PrintRecords(const sim::SimOptions& o) {
  std::vector<std::string> notes;
  store::Store book = store::Store::OpenIn(o.recordsDir, &notes);
  for (const std::string& line : notes) std::cerr << line << "\n";
  store::RecordBook records = book.ReadRecordBook();
  if (!records.error.empty()) {
    std::cerr << records.error << "\n";
    return 1;
  }
  std::cout << (o.json ? store::RecordBookJson(records) : store::RecordBookText(records));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  sim::ParseResult parsed = sim::ParseSimOptions(argc, argv);
  if (!parsed.options) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.output;
    return parsed.exitCode;
  }
  sim::SimOptions& o = *parsed.options;
  if (!o.recordsDir.empty()) return PrintRecords(o);
  sim::SceneFileCopies tuned(o.tunedScenes);
  if (!tuned.error().empty()) {
    std::cerr << "onewicket-sim: " << tuned.error() << "\n";
    return 1;
  }
  o.sceneFiles = tuned.files();
  std::optional<store::MatchKeeper> keeper;
  if (!o.recordDir.empty()) keeper.emplace(o.recordDir, std::cerr);
  // Opened before the play, so that a path that cannot be written costs no match.
  std::ofstream svg;
  if (!o.svgFile.empty()) {
    svg.open(o.svgFile, std::ios::binary | std::ios::trunc);
    if (!svg) {
      std::cerr << "onewicket-sim: cannot write " << o.svgFile << ": " << std::strerror(errno)
                << "\n";
      return 2;
    }
  }
  std::vector<sim::MatchRecord> matches;
  for (int i = 0; i < o.matches; ++i) {
    matches.push_back(sim::PlayMatch(o, o.seed + i));
    if (keeper) keeper->Finished(matches.back(), o.seed + i);
  }
  std::cout << (o.json ? sim::ReportJson(o, matches) : sim::ScorecardText(o, matches));
  if (svg.is_open()) {
    svg << sim::MatchChartsSvg(matches);
    svg.close();
    if (!svg) {
      std::cerr << "onewicket-sim: cannot write " << o.svgFile << "\n";
      return 1;
    }
  }
  for (const sim::MatchRecord& m : matches) {
    if (!m.finished) return 1;
  }
  return 0;
}
