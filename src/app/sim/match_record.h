// What one simulated match produced, ball by ball, as plain values.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "presentation/ball_tracking.h"

namespace sim {

struct BallRecord {
  // The legal ball this delivery counts as, or would have (extras), as the
  // scorecard labels it: 0.1 to 0.6, then 1.1...
  int over = 0;
  int ball = 0;
  std::string type;  // "Straight", "Leg Spin", "Off Spin"
  float speedKmh = 0;
  bool freeHit = false;
  bool struck = false;  // the bat met the ball
  // What happened, in the scoreboard's counters since the previous ball.
  int fours = 0;
  int sixes = 0;
  int ran = 0;  // runs completed by running and credited
  int wides = 0;
  int noBalls = 0;
  int wickets = 0;
  std::string dismissal;  // "bowled", "caught", "run out", or ""
  // The scoreboard's per-ball character for the ball: "." for a ball that moved no counter.
  std::string character;
  // Umpire's flags raised during the ball, in the order they went up.
  std::vector<std::string> signals;
  int runsAfter = 0;
  int wicketsAfter = 0;
  // The ball was still live when the innings closed.
  bool cutShort = false;
  // After the bat met it: metres along the ground from the bat to where it first came down.
  std::optional<float> carry;
  // The shot the batting bot aimed, when the bot batted ("lofted pull", "cover drive"...).
  std::string shot;
  // Ball tracking's facts; empty for a ball never released.
  std::optional<DeliveryTrack> track;
};

struct InningsRecord {
  bool playerBats = false;
  std::optional<int> target;  // set before the innings began
  std::vector<BallRecord> balls;
  int runs = 0;
  int wickets = 0;
  int overs = 0;
  int ballsInOver = 0;
  int fours = 0;
  int sixes = 0;
  int running = 0;
  int wides = 0;
  int noBalls = 0;
  // "wicket", "overs", "target", or "" when the innings did not close.
  std::string endedBy;
  // The innings-break panel of a full match, line by line.
  std::vector<std::string> breakTexts;
};

struct ResultTexts {
  std::string summary;
  std::string verdict;
  std::string secondName, secondScore, secondOvers, secondWickets;
  std::string firstName, firstScore, firstOvers, firstWickets;
};

struct MatchRecord {
  // Settings, as asked for and as the menu showed them.
  int mode = 0;
  std::string modeName;
  int oversIndex = 0;
  int oversPerInnings = 0;
  int difficulty = 0;
  bool wantBat = true;
  unsigned long long seed = 0;
  float botSkill = 0;
  // Empty when the mode has no toss.
  std::optional<bool> tossWon;
  bool playerBatsFirst = false;
  std::string roleNote;

  std::vector<InningsRecord> innings;
  std::optional<ResultTexts> result;
  std::vector<std::pair<std::string, std::string>> analytics;

  bool finished = false;
  std::string unfinishedReason;
  double simulatedSeconds = 0;
};

}  // namespace sim
