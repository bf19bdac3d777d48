/*
 * Folds match records into running totals and works out the average scores again from those
 * totals. AddMatch takes in one record, AddSummary joins two sets of figures, and both end in the
 * same averaging step, so summaries built apart can be merged.
 */
#include "app/sim/match_summary.h"

#include "app/sim/ball_outcome.h"

namespace sim {
namespace {

constexpr const char* kYourTeam = "Your Team";

void Count(const InningsRecord& innings, OutcomeCounts& c) {
  for (const BallRecord& b : innings.balls) {
    ++c.balls;
    ++c.characters[b.character];
    c.wides += b.wides;
    c.noBalls += b.noBalls;
  }
}

void Add(OutcomeCounts& c, const OutcomeCounts& more) {
  for (const auto& [character, n] : more.characters) c.characters[character] += n;
  c.wides += more.wides;
  c.noBalls += more.noBalls;
  c.balls += more.balls;
}

// Averages are derived from the totals, since they cannot be merged themselves: one match at 10
// and three at 20 give 70 / 4 = 17.5, not 15. With no scored match the division is skipped.
void Average(MatchSummary& s) {
  if (s.scoredMatches == 0) return;
  s.averageYourScore = s.yourScoreTotal / s.scoredMatches;
  s.averageOpponentScore = s.opponentScoreTotal / s.scoredMatches;
}

}  // namespace

void AddMatch(MatchSummary& s, const MatchRecord& m) {
  ++s.played;
  if (m.finished) ++s.finished;
  // A match without a winner adds to neither count, so wins and losses may sum to less than
  // `played`.
  if (std::optional<bool> won = PlayerWon(m)) ++(*won ? s.wins : s.losses);
  if (m.mode != 0) {
    for (const InningsRecord& in : m.innings)
      Count(in, in.playerBats ? s.whileYouBatted : s.whileYouBowled);
  }
  if (!m.result) return;
  const ResultTexts& r = *m.result;
  std::optional<int> first = FigureOf(r.firstScore), second = FigureOf(r.secondScore);
  // Both scores must read as numbers and the names must differ, or the rows cannot be told apart;
  // such a match still counts as played.
  if (!first || !second || r.firstName == r.secondName) return;
  bool youFirst = r.firstName == kYourTeam;
  s.yourScoreTotal += youFirst ? *first : *second;
  s.opponentScoreTotal += youFirst ? *second : *first;
  ++s.scoredMatches;
  Average(s);
}

void AddSummary(MatchSummary& s, const MatchSummary& more) {
  s.played += more.played;
  s.finished += more.finished;
  s.wins += more.wins;
  s.losses += more.losses;
  s.scoredMatches += more.scoredMatches;
  // Whole scores: the totals are exact whatever the order they are added in.
  s.yourScoreTotal += more.yourScoreTotal;
  s.opponentScoreTotal += more.opponentScoreTotal;
  Add(s.whileYouBatted, more.whileYouBatted);
  Add(s.whileYouBowled, more.whileYouBowled);
  Average(s);
}

MatchSummary Summarise(const std::vector<MatchRecord>& matches) {
  MatchSummary s;
  for (const MatchRecord& m : matches) AddMatch(s, m);
  return s;
}

}  // namespace sim
