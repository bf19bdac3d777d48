// Words for what happened on a ball and how the match went, shared by the
// scorecard and the JSON report.
#pragma once

#include <optional>
#include <string>

#include "app/sim/match_record.h"

namespace sim {

// "FOUR", "OUT (bowled)", "2 runs", "wide", "dot ball"...
std::string DescribeBall(const BallRecord& b, bool practice);
// "Easy", "Medium", "Hard".
const char* DifficultyName(int level);
// The number after the colon of a result figure such as "Score:42".
std::optional<int> FigureOf(const std::string& text);
// From the result panel: whether the player's side won; empty without a verdict.
std::optional<bool> PlayerWon(const MatchRecord& m);

}  // namespace sim
