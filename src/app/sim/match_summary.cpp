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

}  // namespace

MatchSummary Summarise(const std::vector<MatchRecord>& matches) {
  MatchSummary s;
  double yours = 0, theirs = 0;
  for (const MatchRecord& m : matches) {
    ++s.played;
    if (m.finished) ++s.finished;
    if (std::optional<bool> won = PlayerWon(m)) ++(*won ? s.wins : s.losses);
    if (m.mode != 0) {
      for (const InningsRecord& in : m.innings)
        Count(in, in.playerBats ? s.whileYouBatted : s.whileYouBowled);
    }
    if (!m.result) continue;
    const ResultTexts& r = *m.result;
    std::optional<int> first = FigureOf(r.firstScore), second = FigureOf(r.secondScore);
    if (!first || !second || r.firstName == r.secondName) continue;
    bool youFirst = r.firstName == kYourTeam;
    yours += youFirst ? *first : *second;
    theirs += youFirst ? *second : *first;
    ++s.scoredMatches;
  }
  if (s.scoredMatches > 0) {
    s.averageYourScore = yours / s.scoredMatches;
    s.averageOpponentScore = theirs / s.scoredMatches;
  }
  return s;
}

}  // namespace sim
