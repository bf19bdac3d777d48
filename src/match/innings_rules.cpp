/*
 * Holds the number tables and decisions behind an innings: score formulas by difficulty, wicket
 * ranges by overs, the wait before the innings ends, and the result. The formula lookups choose a
 * table entry and DrawScore turns a formula into a random score. Apart from the generator passed
 * to DrawScore, the functions keep no state between calls.
 */
#include "match/innings_rules.h"

#include <algorithm>
#include <array>

#include "engine/random.h"

namespace innings {
namespace {

constexpr ScoreFormula kFormulaA{-2, 1, 4, {0, 5}};
constexpr ScoreFormula kFormulaB{-1, 2, 5, {5, 10}};
constexpr ScoreFormula kFormulaC{0, 3, 5, {6, 9}};
// The medium reply has a bonus of its own; easy and hard share the targets' formulas.
constexpr ScoreFormula kReplyMedium{-1, 2, 5, {4, 8}};

// By difficulty: easy, medium, hard.
constexpr std::array<const ScoreFormula*, 3> kBattingTargets{&kFormulaA, &kFormulaB, &kFormulaC};
// The reverse of the batting order: easy takes formula C here and hard takes A.
constexpr std::array<const ScoreFormula*, 3> kBowlingTargets{&kFormulaC, &kFormulaB, &kFormulaA};
constexpr std::array<const ScoreFormula*, 3> kReplies{&kFormulaA, &kReplyMedium, &kFormulaC};

// Up to `maxOvers` overs an innings loses wickets from `wickets`.
struct WicketsByOvers {
  int maxOvers;
  IntRange wickets;
};
// Rows must stay in rising order of maxOvers, because the first one that fits is used: 10 overs
// passes the 4 row and gets {0, 4}, while 35 passes them all.
constexpr std::array<WicketsByOvers, 3> kFirstTeamWickets{{
    {4, {0, 2}},
    {14, {0, 4}},
    {34, {1, 6}},
}};
constexpr IntRange kLongInningsWickets{2, 9};

constexpr float kLastOverWait = 11;
constexpr float kWicketWait = 6;
constexpr float kTargetWait = 5;

// The menu offers only 0 to 2; anything else reads as the nearest level.
size_t Level(int difficulty) {
  // A difficulty of -1 becomes 0 and 7 becomes 2, which keeps the index inside the three-entry
  // tables.
  return static_cast<size_t>(std::clamp(difficulty, 0, 2));
}

}  // namespace

int DrawScore(const ScoreFormula& f, int maxTargetScore, int overs, engine::Random& random) {
  const int scaled = random.Range(f.low, f.maxFactor * maxTargetScore);
  // Drawn in a separate statement after the scaled part, so the order of the two draws is fixed
  // and a repeated random sequence gives the same score.
  const int bonus = random.Range(f.bonus.low, f.bonus.high);
  return scaled + f.perOver * overs + bonus;
}

const ScoreFormula& TargetFormula(bool playerBats, int difficulty) {
  return *(playerBats ? kBattingTargets : kBowlingTargets)[Level(difficulty)];
}

const ScoreFormula& ReplyFormula(int difficulty) {
  return *kReplies[Level(difficulty)];
}

IntRange FirstTeamWickets(int overs) {
  for (const WicketsByOvers& w : kFirstTeamWickets) {
    if (overs <= w.maxOvers) return w.wickets;
  }
  return kLongInningsWickets;
}

float InningsEndWait(bool oversUsedUp, bool wicketFallen, bool targetReached) {
  // The order sets the priority: a wicket on the ball that uses up the overs waits 11, not 6.
  if (oversUsedUp) return kLastOverWait;
  if (wicketFallen) return kWicketWait;
  if (targetReached) return kTargetWait;
  return 0;
}

Result PlayedChase(bool playerBats, bool targetReached) {
  if (playerBats) return {kYourTeam, kOpponentTeam, targetReached};
  // The team names swap and the flag is inverted with them, so a reached target gives false here.
  return {kOpponentTeam, kYourTeam, !targetReached};
}

Result SimulatedReply(bool playerBatted, int simulatedScore, int targetScore) {
  // Both comparisons include equality, so a tied score gives true whichever side batted.
  if (playerBatted) return {kOpponentTeam, kYourTeam, simulatedScore <= targetScore};
  return {kYourTeam, kOpponentTeam, simulatedScore >= targetScore};
}

}  // namespace innings
