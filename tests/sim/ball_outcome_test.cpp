/*
 * Checks with hand-built records, no match played, how a ball's counters become words, how a
 * number is read from a result text, and how a verdict becomes a win, a loss or no answer.
 */
#include "app/sim/ball_outcome.h"

#include <gtest/gtest.h>

namespace {

// Six ints in a row: swapped arguments still compile. Flags and the dismissal keep their defaults
// until a case sets them.
sim::BallRecord Ball(int fours, int sixes, int ran, int wides, int noBalls, int wickets) {
  sim::BallRecord b;
  b.fours = fours;
  b.sixes = sixes;
  b.ran = ran;
  b.wides = wides;
  b.noBalls = noBalls;
  b.wickets = wickets;
  return b;
}

TEST(BallOutcome, NamesWhatTheCountersSay) {
  struct Case {
    sim::BallRecord ball;
    const char* words;
  };
  sim::BallRecord bowled = Ball(0, 0, 0, 0, 0, 1);
  bowled.dismissal = "bowled";
  // Every counter is zero, so only the struck flag separates "no run" from "dot ball, beaten".
  sim::BallRecord played = Ball(0, 0, 0, 0, 0, 0);
  played.struck = true;
  sim::BallRecord freeHitFour = Ball(1, 0, 0, 0, 0, 0);
  freeHitFour.freeHit = true;
  const Case cases[] = {
      {Ball(0, 0, 0, 0, 0, 0), "dot ball, beaten"},
      {played, "no run"},
      {Ball(0, 0, 1, 0, 0, 0), "1 run"},
      {Ball(0, 0, 2, 0, 0, 0), "2 runs"},
      {Ball(1, 0, 0, 0, 0, 0), "FOUR"},
      {Ball(0, 1, 0, 0, 0, 0), "SIX"},
      {bowled, "OUT (bowled)"},
      {Ball(0, 0, 0, 0, 0, 1), "OUT"},
      {Ball(0, 0, 0, 1, 0, 0), "wide"},
      {Ball(0, 0, 0, 0, 1, 0), "no-ball"},
      {Ball(1, 0, 0, 0, 1, 0), "no-ball, FOUR"},
      {Ball(0, 0, 1, 1, 0, 0), "wide, 1 run"},
      {freeHitFour, "free hit: FOUR"},
  };
  for (const Case& c : cases) EXPECT_EQ(sim::DescribeBall(c.ball, false), c.words);
  // With true, the same two scoreless balls tell only whether the bat met them.
  EXPECT_EQ(sim::DescribeBall(played, true), "struck");
  EXPECT_EQ(sim::DescribeBall(Ball(0, 0, 0, 0, 0, 0), true), "missed");
}

// The colon is required: "Runs: 7" gives 7 despite the space, while a bare "42" gives nothing.
TEST(BallOutcome, ReadsTheNumberOfAResultFigure) {
  EXPECT_EQ(sim::FigureOf("Score:42"), 42);
  EXPECT_EQ(sim::FigureOf("Over:1"), 1);
  EXPECT_EQ(sim::FigureOf("Runs: 7"), 7);
  EXPECT_EQ(sim::FigureOf("Score:-1"), -1);
  EXPECT_EQ(sim::FigureOf("Score:"), std::nullopt);
  EXPECT_EQ(sim::FigureOf("42"), std::nullopt);
}

// A missing result and an empty verdict both give no answer, which must stay distinct from a loss.
TEST(BallOutcome, TheVerdictSaysWhoWon) {
  sim::MatchRecord m;
  EXPECT_EQ(sim::PlayerWon(m), std::nullopt);
  m.result = sim::ResultTexts{};
  m.result->verdict = "YOU WIN THE MATCH";
  EXPECT_EQ(sim::PlayerWon(m), true);
  m.result->verdict = " YOU LOSE THE MATCH!";
  EXPECT_EQ(sim::PlayerWon(m), false);
  m.result->verdict = "";
  EXPECT_EQ(sim::PlayerWon(m), std::nullopt);
}

}  // namespace
