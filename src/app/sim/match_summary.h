// Figures over many matches, for balancing the levels: wins and losses,
// average scores and how often each per-ball outcome came up.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/sim/match_record.h"

namespace sim {

struct OutcomeCounts {
  // By per-ball character, in character order ("." "1" "2" "4" "6" "W", and any other seen).
  std::map<std::string, int> characters;
  int wides = 0;
  int noBalls = 0;
  int balls = 0;
};

struct MatchSummary {
  int played = 0;
  int finished = 0;
  int wins = 0;
  int losses = 0;
  // Per match with a result, from the result panel's rows.
  double averageYourScore = 0;
  double averageOpponentScore = 0;
  int scoredMatches = 0;
  double yourScoreTotal = 0;
  double opponentScoreTotal = 0;
  // Real innings only, by who batted.
  OutcomeCounts whileYouBatted;
  OutcomeCounts whileYouBowled;
};

MatchSummary Summarise(const std::vector<MatchRecord>& matches);
// Adds one match, or the figures of other matches, to `s`: a run keeps its summary as it goes
// instead of every record.
void AddMatch(MatchSummary& s, const MatchRecord& m);
void AddSummary(MatchSummary& s, const MatchSummary& more);

}  // namespace sim
