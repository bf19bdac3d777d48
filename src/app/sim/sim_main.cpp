// onewicket-sim: the game without a window. Bots play it through its
// controls; the match is printed as a scorecard or as JSON, each match as
// soon as it and those before it are played.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <string_view>

#include "app/sim/match_runner.h"
#include "app/sim/report.h"
#include "app/sim/sim_options.h"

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

}  // namespace

int main(int argc, char** argv) {
  sim::ParseResult parsed = sim::ParseSimOptions(argc, argv);
  if (!parsed.options) {
    (parsed.exitCode == 0 ? std::cout : std::cerr) << parsed.output;
    return parsed.exitCode;
  }
  const sim::SimOptions& o = *parsed.options;
  // No SA_RESTART: a wait for the next match returns at once to see the interrupt.
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);

  Print(sim::ReportHead(o));
  sim::MatchSummary summary;
  sim::RunEnd end = sim::RunMatches(
      o, o.jobs > 0 ? o.jobs : sim::AvailableCores(),
      [&](const sim::PlayedMatch& played) {
        Print(played.report);
        sim::AddSummary(summary, played.figures);
      },
      gStop);
  Print(sim::ReportTail(o, summary, end.interrupted));
  if (!end.error.empty()) {
    std::cerr << "onewicket-sim: " << end.error << "\n";
    return 1;
  }
  if (end.interrupted) return kInterrupted;
  return summary.finished == summary.played ? 0 : 1;
}
