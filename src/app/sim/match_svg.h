// `onewicket-sim --svg FILE`: the wagon wheel and the over chart of every
// innings of the matches played, one row an innings, as an SVG picture.
#pragma once

#include <string>
#include <vector>

#include "app/sim/match_record.h"
#include "presentation/innings_chart.h"

namespace sim {

// The innings' balls as the charts read them.
std::vector<ChartBall> ChartBallsOf(const InningsRecord& innings);

std::string MatchChartsSvg(const std::vector<MatchRecord>& matches);

}  // namespace sim
