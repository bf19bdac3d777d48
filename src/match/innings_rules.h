// The numbers behind the end of an innings: generated targets, the simulated
// reply of the side that does not bat, the first team's wickets for a chase,
// the waits before the result, and who wins. Plain functions over values, so
// the match controller only moves their results into its fields and texts.
#pragma once

namespace engine {
class Random;
}

namespace innings {

// Integers drawn in [low, high): the high end is never drawn.
struct IntRange {
  int low;
  int high;
};

// A score of R[low, maxFactor x Max) + perOver x N + R[bonus): the first
// draw scales with the scene's MaxTargetScore, the second is a small bonus.
struct ScoreFormula {
  int low;
  int maxFactor;
  int perOver;
  IntRange bonus;
};

// The draws in the order written: the scaled one, then the bonus.
int DrawScore(const ScoreFormula& f, int maxTargetScore, int overs, engine::Random& random);

// The target of a chase (player batting) or a defence (player bowling): an
// easier level gives the batting player less to chase and the bowling player
// more to defend.
const ScoreFormula& TargetFormula(bool playerBats, int difficulty);
// The simulated score of the side whose innings is not played, by level only.
const ScoreFormula& ReplyFormula(int difficulty);

// Wickets of the generated first innings of a chase or defence: longer
// innings lose more.
IntRange FirstTeamWickets(int overs);
// Wickets of a simulated reply.
inline constexpr IntRange kReplyWickets{0, 2};
// How far the simulated second side's score lies from the first side's.
inline constexpr IntRange kReplyMargin{1, 5};

// Seconds between the end of an innings and its result. The last over leaves
// time to play the ball counted with it; a wicket leaves time for the umpire;
// a reached target only for the last run.
float InningsEndWait(bool oversUsedUp, bool wicketFallen, bool targetReached);

// Both rows of the result panel and the verdict.
struct Result {
  const char* secondInningsRow;
  const char* firstInningsRow;
  bool playerWins;
};

// A second innings that was played: its side wins when it reached the target.
Result PlayedChase(bool playerBats, bool targetReached);
// A reply that was simulated, `playerBatted` in the innings that was played.
// The simulated side is the opponent when the player batted and the player's
// own side when he bowled; a score level with the target goes to the player
// either way.
Result SimulatedReply(bool playerBatted, int simulatedScore, int targetScore);

inline constexpr const char* kYourTeam = "Your Team";
inline constexpr const char* kOpponentTeam = "Opponent Team";
inline constexpr const char* kWin = "YOU WIN THE MATCH";
inline constexpr const char* kLose = " YOU LOSE THE MATCH!";
inline constexpr const char* kSummary = " One Wicket Match ";

}  // namespace innings
