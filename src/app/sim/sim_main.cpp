// onewicket-sim: the game without a window. Bots play it through its
// controls; the match is printed as a scorecard or as JSON, each match as
// soon as it and those before it are played.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <string_view>
#include <vector>

#include "app/sim/match_runner.h"
#include "app/sim/match_svg.h"
#include "app/sim/report.h"
#include "app/sim/scene_tuning.h"
#include "app/sim/sim_options.h"
#include "app/store/match_keeper.h"
#include "app/store/record_book_text.h"
#include "app/store/store.h"

namespace {

// 128 + SIGINT, as a shell reports a program an interrupt ended.
constexpr int kInterrupted = 130;

volatile std::sig_atomic_t gStop = 0;

void OnInterrupt(int) {
  gStop = 1;
}

void Print(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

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
  // The store and the charts need each match's whole record, which only a match
  // played in this process has: with either, the run is one process.
  const bool needRecords = keeper || svg.is_open();
  const int jobs = needRecords ? 1 : (o.jobs > 0 ? o.jobs : sim::AvailableCores());

  // SA_RESTART: a write of the report that an interrupt cuts goes on. The wait for the workers
  // (ppoll) is never restarted, so it still sees the interrupt at once.
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);

  Print(sim::ReportHead(o));
  sim::MatchSummary summary;
  std::vector<sim::MatchRecord> charted;
  sim::RunEnd end = sim::RunMatches(
      o, jobs,
      [&](const sim::PlayedMatch& played) {
        Print(played.report);
        sim::AddSummary(summary, played.figures);
        if (!played.record) return;
        if (keeper) keeper->Finished(*played.record, played.record->seed);
        if (svg.is_open()) charted.push_back(*played.record);
      },
      gStop);
  Print(sim::ReportTail(o, summary, end.interrupted));
  if (svg.is_open()) {
    svg << sim::MatchChartsSvg(charted);
    svg.close();
    if (!svg) {
      std::cerr << "onewicket-sim: cannot write " << o.svgFile << "\n";
      return 1;
    }
  }
  if (!end.error.empty()) {
    std::cerr << "onewicket-sim: " << end.error << "\n";
    return 1;
  }
  if (end.interrupted) return kInterrupted;
  return summary.finished == summary.played ? 0 : 1;
}
