/*
 * Checks that match summaries can be built in pieces. Hand-made records are summed in one go, then
 * split in two at every position, added match by match to two summaries and merged. Each merged
 * summary must equal the one made from the whole list.
 */
#include "app/sim/match_summary.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Makes a match of one innings with the player batting, so its balls count under whileYouBatted. A
// lower-case "w" also sets one wide; the capital "W" doesn't. An unfinished match still carries a
// result with both scores.
sim::MatchRecord Played(bool finished, const char* verdict, int yours, int theirs,
                        const std::vector<const char*>& characters) {
  sim::MatchRecord m;
  m.mode = 2;
  m.finished = finished;
  sim::InningsRecord in;
  in.playerBats = true;
  for (const char* c : characters) {
    sim::BallRecord b;
    b.character = c;
    b.wides = c[0] == 'w';
    in.balls.push_back(b);
  }
  m.innings.push_back(in);
  sim::ResultTexts r;
  r.verdict = verdict;
  r.firstName = "Your Team";
  r.firstScore = "Score:" + std::to_string(yours);
  r.secondName = "Opponent Team";
  r.secondScore = "Score:" + std::to_string(theirs);
  m.result = r;
  return m;
}

void ExpectSame(const sim::MatchSummary& a, const sim::MatchSummary& b) {
  EXPECT_EQ(a.played, b.played);
  EXPECT_EQ(a.finished, b.finished);
  EXPECT_EQ(a.wins, b.wins);
  EXPECT_EQ(a.losses, b.losses);
  EXPECT_EQ(a.scoredMatches, b.scoredMatches);
  EXPECT_EQ(a.averageYourScore, b.averageYourScore);
  EXPECT_EQ(a.averageOpponentScore, b.averageOpponentScore);
  EXPECT_EQ(a.whileYouBatted.characters, b.whileYouBatted.characters);
  EXPECT_EQ(a.whileYouBatted.balls, b.whileYouBatted.balls);
  EXPECT_EQ(a.whileYouBatted.wides, b.whileYouBatted.wides);
}

TEST(MatchSummary, KeptAsTheMatchesComeEqualsTheSummaryOfThemAll) {
  std::vector<sim::MatchRecord> all = {
      Played(true, "YOU WIN THE MATCH", 12, 7, {".", "4", "W"}),
      Played(true, "YOU LOSE THE MATCH", 3, 10, {"1", "w", "W"}),
      Played(false, "", 5, 5, {"6"}),
      Played(true, "YOU WIN THE MATCH", 20, 1, {"4", "4", "."}),
  };
  sim::MatchSummary whole = sim::Summarise(all);
  EXPECT_EQ(whole.wins, 2);
  EXPECT_EQ(whole.losses, 1);
  // The unfinished match adds no win or loss, but its scores count: (12 + 3 + 5 + 20) / 4 is 10.
  EXPECT_EQ(whole.averageYourScore, 10.0);
  EXPECT_EQ(whole.averageOpponentScore, 23.0 / 4);
  EXPECT_EQ(whole.whileYouBatted.characters.at("4"), 3);

  // The first and last splits merge with an empty summary. Merging must weigh averages by their
  // matches: at split 1, 12 over one match and 28/3 over three give 10, while their plain mean
  // would not.
  for (size_t split = 0; split <= all.size(); ++split) {
    sim::MatchSummary kept, later;
    for (size_t i = 0; i < split; ++i) sim::AddMatch(kept, all[i]);
    for (size_t i = split; i < all.size(); ++i) sim::AddMatch(later, all[i]);
    sim::AddSummary(kept, later);
    SCOPED_TRACE(split);
    ExpectSame(kept, whole);
  }
}

}  // namespace
