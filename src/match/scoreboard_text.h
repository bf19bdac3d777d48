// What the match's scoreboard and read-outs say, as plain functions of the
// figures, so that each format has one home and the strip's box can be tested alone.
#pragma once

#include <string>

namespace scoreboard {

// "Overs: 3.2": completed overs and legal balls of the current one.
std::string OversText(int overs, int ballInOver);
// "27 - 1": the innings total and its wickets.
std::string ScoreText(int runs, int wickets);
// "Ball Speed: 131.5km/h", after the release.
std::string BallSpeedText(float kmh);
// "Target Score: 42".
std::string TargetText(int target);

// The strip's box (0 to 5) for the ball just scored, or -1 for none. The count has
// already moved on: the sixth ball of an over finds 0 and `lastBall` set, so it
// lands in the last box.
int StripBox(int ballInOver, bool lastBall);

}  // namespace scoreboard
