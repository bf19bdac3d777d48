// The two ways the simulator prints a run: a scorecard as a person reads
// one, or one JSON document. Either is written in pieces as the matches come,
// in seed order: the head, each match, then the tail with the summary.
#pragma once

#include <string>
#include <vector>

#include "app/sim/match_record.h"
#include "app/sim/match_summary.h"
#include "app/sim/sim_options.h"

namespace sim {

std::string ScorecardText(const SimOptions& options, const std::vector<MatchRecord>& matches);
std::string ReportJson(const SimOptions& options, const std::vector<MatchRecord>& matches);

// The pieces, in the form `options` asks for. `first` is the run's first match; the tail
// notes a run cut short by an interrupt.
std::string ReportHead(const SimOptions& options);
std::string MatchReport(const SimOptions& options, const MatchRecord& m, bool first);
std::string ReportTail(const SimOptions& options, const MatchSummary& s, bool interrupted);

std::string JsonHead(const SimOptions& options);
std::string JsonMatch(const MatchRecord& m, bool first);
std::string JsonTail(const SimOptions& options, const MatchSummary& s, bool interrupted);
std::string ScorecardMatch(const MatchRecord& m, bool first);
std::string ScorecardTail(const SimOptions& options, const MatchSummary& s, bool interrupted);

}  // namespace sim
