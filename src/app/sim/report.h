// The two ways the simulator prints a run: a scorecard as a person reads
// one, or one JSON document.
#pragma once

#include <string>
#include <vector>

#include "app/sim/match_record.h"
#include "app/sim/sim_options.h"

namespace sim {

std::string ScorecardText(const SimOptions& options, const std::vector<MatchRecord>& matches);
std::string ReportJson(const SimOptions& options, const std::vector<MatchRecord>& matches);

}  // namespace sim
