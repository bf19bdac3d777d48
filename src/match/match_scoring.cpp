// The scoreboard of the innings: counters, the total, the extras, the strip
// of six boxes for the balls of the current over, and the rotation of its
// information panels.
#include <string>

#include "ball/ball_controller.h"
#include "engine/object.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "match/scoreboard_text.h"
#include "presentation/audio_manager.h"

namespace {

constexpr char16_t kDot = u'.';
constexpr char16_t kFour = u'4';
constexpr char16_t kSix = u'6';
constexpr char16_t kWicket = u'W';

}  // namespace

// Shows the panel at OtherInfoToShow, hides the others, then moves the index on for the next call;
// three panels go 0, 1, 2, 0.
void GameManager::OtherInfoShow() {
  for (int i = 0; i < ScoreCardLength && i < static_cast<int>(ScoreCardOtherInfo.size()); ++i)
    Show(ScoreCardOtherInfo[i], i == OtherInfoToShow);
  OtherInfoToShow = OtherInfoToShow + 1 == ScoreCardLength ? 0 : OtherInfoToShow + 1;
}

// Writes the pending mark into the ball's box, so PerBollScoreShow must be set before the call. It
// also restarts the information panels from the first one.
void GameManager::EachBallScoreUpdate() {
  OtherInfoToShow = 0;
  OtherInfoShow();
  const int box = scoreboard::StripBox(BallInOver, lastBall);
  if (box >= 0 && box < static_cast<int>(ScorePerBallShow.size())) {
    SetText(ScorePerBallShow[box], std::string(1, static_cast<char>(PerBollScoreShow)));
  }
}

// Rebuilds the total from its counters, so a scoring method only raises its own: 2 sixes, 3 fours,
// 5 run and 1 wide give 12 + 12 + 5 + 1 = 30.
void GameManager::totalRuns() {
  runs = 6 * sixes + 4 * fours + RunningScore + WideBallScore + NoBallScore;
  if (scoreShown_.Same(runs, Wickets, ScoreToShow->text)) return;
  ScoreToShow->text = scoreboard::ScoreText(runs, Wickets);
  scoreShown_ = {runs, Wickets, ScoreToShow->text};
}

void GameManager::AddWideBall() {
  ++WideBallScore;
  SetText(WideBallShowText, std::to_string(WideBallScore));
  EachBallScoreUpdate();
}

void GameManager::WideBallDecrement() {
  --BallInOver;
}

void GameManager::AddNoBall() {
  ++NoBallScore;
  SetText(NoBallShowText, std::to_string(NoBallScore));
  EachBallScoreUpdate();
}

void GameManager::addFours() {
  PerBollScoreShow = kFour;
  EachBallScoreUpdate();
  ++fours;
}

void GameManager::addSixes() {
  PerBollScoreShow = kSix;
  EachBallScoreUpdate();
  ++sixes;
}

void GameManager::AddRunningScore() {
  if (BallControllerScript::boundryHitCheck == 0) RunningScore += singleDouble;
  EachBallScoreUpdate();
}

void GameManager::DotBall() {
  // A run-out with the stumps hit already has its W in the box, so neither dot below may replace
  // it.
  bool runOutAtStumps = RunOutByKeeper && BallControllerScript::stumpHitCheck;
  // An extra that comes back to the keeper shows a dot whatever was run.
  if (!runOutAtStumps && (WideBall || NoBall)) {
    PerBollScoreShow = kDot;
    EachBallScoreUpdate();
  }
  if (BallControllerScript::boundryHitCheck != 0 || singleRun || runOutAtStumps) return;
  PerBollScoreShow = kDot;
  EachBallScoreUpdate();
}

void GameManager::WicketTakenPerBollShow() {
  PerBollScoreShow = kWicket;
  EachBallScoreUpdate();
}

void GameManager::WicketTaken() {
  ++Wickets;
}

// Does not test oneTimeWicketTaken itself: the run-out methods check it first, and setting it here
// stops them from counting a second wicket on the same ball. OnReset clears it while the innings
// goes on.
void GameManager::WicketFalls() {
  if (AudioManagerScript::instance) AudioManagerScript::instance->PlayBatHitAudio();
  WicketTakenPerBollShow();
  WicketTaken();
  StopCoroutine(co);
  if (BallControllerScript::instance) BallControllerScript::instance->PlayUmpireOutSignal();
  oneTimeWicketTaken = true;
}
