// What every simulated match must satisfy, whatever the bots did: innings
// closed only by a wicket, the overs or the target; totals that add up from
// the balls; the scoreboard's characters; a verdict that agrees with the figures.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/sim/ball_outcome.h"
#include "app/sim/match_record.h"

namespace sim_test {

inline const std::set<std::string> kCharacters{".", "1", "2", "4", "6", "W"};
constexpr const char* kYourTeam = "Your Team";
constexpr const char* kOpponentTeam = "Opponent Team";

inline void CheckInnings(const sim::InningsRecord& in, int oversPerInnings) {
  int fours = 0, sixes = 0, ran = 0, wides = 0, noBalls = 0, wickets = 0;
  for (const sim::BallRecord& b : in.balls) {
    SCOPED_TRACE(testing::Message() << "ball " << b.over << "." << b.ball);
    EXPECT_TRUE(kCharacters.count(b.character)) << "character '" << b.character << "'";
    EXPECT_GE(b.ran, 0);
    EXPECT_LE(b.ran, 2);
    EXPECT_LE(b.fours + b.sixes, 1) << "one boundary a ball at most";
    // The scoreboard's character follows the outcome the game defines for it.
    if (b.wickets > 0) {
      EXPECT_EQ(b.character, "W");
    } else if (b.sixes > 0) {
      EXPECT_EQ(b.character, "6");
    } else if (b.fours > 0) {
      EXPECT_EQ(b.character, "4");
    } else if (b.ran + b.wides + b.noBalls == 0) {
      EXPECT_EQ(b.character, ".") << "nothing scored";
    }
    if (b.fours > 0) {
      EXPECT_EQ(b.ran, 0) << "runs on a boundary ball are not credited";
    }
    fours += b.fours;
    sixes += b.sixes;
    ran += b.ran;
    wides += b.wides;
    noBalls += b.noBalls;
    wickets += b.wickets;
  }
  EXPECT_EQ(in.fours, fours);
  EXPECT_EQ(in.sixes, sixes);
  EXPECT_EQ(in.running, ran);
  EXPECT_EQ(in.wides, wides);
  EXPECT_EQ(in.noBalls, noBalls);
  EXPECT_EQ(in.wickets, wickets);
  EXPECT_EQ(in.runs, 6 * sixes + 4 * fours + ran + wides + noBalls);
  if (!in.balls.empty()) {
    EXPECT_EQ(in.balls.back().runsAfter, in.runs);
  }

  // Closed by the first wicket, the last over or the target, and by nothing else.
  EXPECT_LE(in.wickets, 1);
  EXPECT_LE(in.overs, oversPerInnings);
  if (in.endedBy == "wicket") {
    EXPECT_EQ(in.wickets, 1);
  } else if (in.endedBy == "overs") {
    EXPECT_EQ(in.overs, oversPerInnings);
  } else if (in.endedBy == "target") {
    ASSERT_TRUE(in.target);
    EXPECT_GE(in.runs, *in.target);
  } else {
    ADD_FAILURE() << "innings closed by '" << in.endedBy << "'";
  }
}

// The verdict from the result panel's two rows: the side batting second wins
// when it scored more than the side batting first.
inline void CheckResult(const sim::MatchRecord& m) {
  ASSERT_TRUE(m.result);
  const sim::ResultTexts& r = *m.result;
  EXPECT_EQ(r.summary, " One Wicket Match ");
  // The chase and the defence are the second innings of a generated first one.
  bool playerBatsSecond = m.mode == 3 || m.mode == 4 ? m.playerBatsFirst : !m.playerBatsFirst;
  EXPECT_EQ(r.secondName, playerBatsSecond ? kYourTeam : kOpponentTeam);
  EXPECT_EQ(r.firstName, playerBatsSecond ? kOpponentTeam : kYourTeam);
  std::optional<int> first = sim::FigureOf(r.firstScore), second = sim::FigureOf(r.secondScore);
  ASSERT_TRUE(first && second) << r.firstScore << " / " << r.secondScore;
  // Real innings show their own runs; a simulated reply only its figure.
  if (m.mode == 3 || m.mode == 4) {
    EXPECT_EQ(*second, m.innings.back().runs);
  } else {
    EXPECT_EQ(*first, m.innings.front().runs);
    if (m.mode == 5) {
      EXPECT_EQ(*second, m.innings.back().runs);
    }
  }
  bool secondWins = *second > *first;
  bool playerWins = secondWins == (r.secondName == kYourTeam);
  EXPECT_EQ(r.verdict, playerWins ? "YOU WIN THE MATCH" : " YOU LOSE THE MATCH!")
      << r.firstName << " " << *first << ", " << r.secondName << " " << *second;
}

inline void CheckMatch(const sim::MatchRecord& m) {
  ASSERT_TRUE(m.finished) << m.unfinishedReason;
  if (m.mode == 0) {
    ASSERT_EQ(m.innings.size(), 1u);
    for (const sim::BallRecord& b : m.innings[0].balls) {
      EXPECT_EQ(b.fours + b.sixes + b.ran + b.wides + b.noBalls + b.wickets, 0)
          << "practice scores";
    }
    EXPECT_FALSE(m.result);
    return;
  }
  ASSERT_EQ(m.innings.size(), m.mode == 5 ? 2u : 1u);
  for (size_t i = 0; i < m.innings.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "innings " << i + 1);
    EXPECT_EQ(m.innings[i].playerBats, i == 0 ? m.playerBatsFirst : !m.playerBatsFirst);
    CheckInnings(m.innings[i], m.oversPerInnings);
  }
  if (m.mode == 5) {
    const sim::InningsRecord& second = m.innings[1];
    ASSERT_TRUE(second.target);
    EXPECT_EQ(*second.target, m.innings[0].runs + 1);
  }
  CheckResult(m);
  int results = 0;
  for (const auto& e : m.analytics)
    results += e == std::pair<std::string, std::string>{"Match_Result", "Match_Complete"};
  EXPECT_EQ(results, 1);
}

}  // namespace sim_test
