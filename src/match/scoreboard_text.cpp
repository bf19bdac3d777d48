/*
 * Builds the scoreboard's strings and picks the strip's box from the arguments alone, with no
 * state kept between calls.
 */
#include "match/scoreboard_text.h"

#include "engine/format.h"

namespace scoreboard {

std::string OversText(int overs, int ballInOver) {
  return "Overs: " + std::to_string(overs) + "." + std::to_string(ballInOver);
}

std::string ScoreText(int runs, int wickets) {
  return std::to_string(runs) + " - " + std::to_string(wickets);
}

std::string BallSpeedText(float kmh) {
  return "Ball Speed: " + engine::FormatNumber(kmh, "#.##") + "km/h";
}

std::string TargetText(int target) {
  return "Target Score: " + std::to_string(target);
}

int StripBox(int ballInOver, bool lastBall) {
  if (ballInOver >= 2 && ballInOver <= 5) return ballInOver - 1;
  // A count of 1 normally means the over's first ball, but with lastBall set the last box is used.
  if (ballInOver == 1) return lastBall ? 5 : 0;
  return lastBall ? 5 : -1;
}

}  // namespace scoreboard
