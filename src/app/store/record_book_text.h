// The record book in words: the text of --records and of the Records screen,
// and the same as one JSON document.
#pragma once

#include <string>
#include <vector>

#include "app/store/record_book.h"

namespace store {

// "Quick Innings", as the menu's buttons name the modes.
const char* ModeName(int mode);

// Bests by mode and level, win rates, longest innings and boundaries.
std::vector<std::string> SummaryLines(const RecordBook& book);
// Two lines: "Chase, 2 overs, Easy, bat: WON" and "2026-12-25 17:49   11-0 v 12-1".
std::string MatchTitle(const MatchLine& m);
// The scorecard of one match: each innings' strip, then every ball.
std::vector<std::string> ScorecardLines(const MatchLine& m);

std::string RecordBookText(const RecordBook& book);
std::string RecordBookJson(const RecordBook& book);

}  // namespace store
