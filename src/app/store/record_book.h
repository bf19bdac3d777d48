// The record book read back from the store: bests, win rates, boundaries and
// the latest matches with their balls. Plain values, for the Records screen
// and the simulator's --records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/match_record.h"

namespace store {

struct BestEntry {
  int mode = 0;
  int level = 0;
  std::optional<int> bestScore;  // the player's highest innings
  std::optional<int> bestChase;  // the highest target the player reached batting
};

struct RateEntry {
  int mode = 0;
  int level = 0;
  std::string role;  // the player's side in the first innings: "bat" or "bowl"
  int played = 0;
  int won = 0;
};

struct InningsLine {
  int number = 1;
  bool playerBats = false;
  std::optional<int> target;
  int runs = 0, wickets = 0, overs = 0, ballsInOver = 0;
  int fours = 0, sixes = 0;
  std::string endedBy;
  std::string strip;
  std::vector<sim::BallRecord> balls;  // filled for the latest matches only
};

struct MatchLine {
  int64_t id = 0;
  std::string playedAt;
  int mode = 0, overs = 0, level = 0;
  std::string role;
  std::optional<int64_t> seed;
  bool won = false;
  std::string verdict;
  std::string firstName, secondName;
  int firstRuns = 0, firstWickets = 0, firstOvers = 0;
  int secondRuns = 0, secondWickets = 0, secondOvers = 0;
  int ballCount = 0;
  std::vector<InningsLine> innings;
};

struct LongestInnings {
  int64_t matchId = 0;
  int balls = 0;  // legal balls faced
  int runs = 0;
};

struct RecordBook {
  int matches = 0;
  std::vector<BestEntry> best;  // by mode, then level
  std::vector<RateEntry> rates;
  std::optional<LongestInnings> longest;
  int fours = 0, sixes = 0;       // hit by the player
  std::vector<MatchLine> recent;  // newest first
  // One line for each row that was refused, naming it.
  std::vector<std::string> refused;
  // Set when the store could not be read at all.
  std::string error;
};

// Matches the Records screen and --records list.
constexpr int kRecentMatches = 20;

}  // namespace store
