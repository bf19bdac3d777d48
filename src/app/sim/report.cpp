/*
 * Picks the JSON or the scorecard form for each piece of a run's report; only JSON has a head, so
 * a scorecard's is empty.
 */
#include "app/sim/report.h"

namespace sim {

std::string ReportHead(const SimOptions& options) {
  return options.json ? JsonHead(options) : std::string{};
}

std::string MatchReport(const SimOptions& options, const MatchRecord& m, bool first) {
  return options.json ? JsonMatch(m, first) : ScorecardMatch(m, first);
}

std::string ReportTail(const SimOptions& options, const MatchSummary& s, bool interrupted) {
  return options.json ? JsonTail(options, s, interrupted) : ScorecardTail(options, s, interrupted);
}

}  // namespace sim
