/*
 * Follows the match scene frame by frame and turns its running counters into one record per ball
 * and per innings. AfterFrame detects scene loads, releases, resets and closing panels, and calls
 * the open, watch and close steps in that order. A ball's outcome is the difference between the
 * counters at its close and those at the previous close, helped by clues gathered while it was
 * open. It must run after each step, since it compares the release flag and counters with those of
 * the frame before.
 */
#include "app/sim/match_observer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ball/ball_controller.h"
#include "ball/ball_types.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"
#include "presentation/ball_tracker.h"

namespace sim {
namespace {

// Gives 0 without a tracker or a tracked ball, so callers can compare two readings without
// checking for either.
int TrackedReleases(const BallTracker* t) {
  return t && t->last() ? t->last()->serial : 0;
}

constexpr std::array<const char*, 5> kUmpireFlags{"four", "six", "out", "wide", "noball"};
// A struck ball's height off the ground, in metres, that counts as in the air, and as down
// (its radius is 3.6 cm).
constexpr float kAloft = 0.5f;
constexpr float kLanded = 0.1f;
// The debug line the air catch writes.
constexpr const char* kCatchLine = "Air";

bool IsShown(const engine::GameObject* o) {
  return o && o->activeInHierarchy();
}

std::string TextOf(const engine::Text* t) {
  return t ? t->text : std::string{};
}

// Counts the whole log each time. Only the growth between release and close matters, so catches
// from earlier balls do not count for this one.
size_t CatchLines(engine::Runtime& rt) {
  const auto& lines = rt.log().lines();
  return static_cast<size_t>(std::count(lines.begin(), lines.end(), kCatchLine));
}

std::string CharacterOf(char16_t c) {
  // The strip holds only plain ASCII characters.
  return c > 0 && c < 128 ? std::string(1, static_cast<char>(c)) : std::string("?");
}

}  // namespace

MatchObserver::Counters MatchObserver::Read(const GameManager& gm) {
  Counters c;
  c.runs = gm.runs;
  c.wickets = gm.Wickets;
  c.overs = gm.overs;
  c.ballInOver = gm.BallInOver;
  c.fours = gm.fours;
  c.sixes = gm.sixes;
  c.running = gm.RunningScore;
  c.wides = gm.WideBallScore;
  c.noBalls = gm.NoBallScore;
  return c;
}

// A ball still open is not included, because it joins the list only in CloseBall.
int MatchObserver::ballsEnded() const {
  return record_.innings.empty() ? 0 : static_cast<int>(record_.innings.back().balls.size());
}

void MatchObserver::StartInnings(engine::Runtime& rt, int sceneLoad) {
  sceneLoad_ = sceneLoad;
  // Looked up once per load, since the tracker belongs to the scene just loaded. A null result
  // simply leaves the balls without a track.
  tracker_ = rt.scene().FindObjectOfType<BallTracker>();
  inningsClosed_ = false;
  // A flag left up by the last match stays up until this one's start clears it.
  wasThrown_ = GameManager::ThrowButtonPressed;
  open_.reset();
  // With both baselines at zero, the first ball's differences are the counters themselves.
  atLastBall_ = lastLive_ = Counters{};
  InningsRecord innings;
  innings.playerBats = MainMenu::battingValueToCheck;
  record_.innings.push_back(innings);
}

void MatchObserver::AfterFrame(engine::Runtime& rt) {
  GameManager* gm = GameManager::instance;
  if (rt.scene().name() != "Cricket" || !gm) return;
  int load = rt.scenes().loadCount();
  if (load != sceneLoad_) StartInnings(rt, load);
  // Once closed, an innings ignores further frames until another scene load reopens the observer,
  // so a panel that stays up is recorded once.
  if (inningsClosed_) return;

  bool closing =
      !MainMenu::practiceMode && (IsShown(gm->NextInning) || IsShown(gm->GameOverCanvas));
  if (closing) {
    // The innings break has already cleared the totals: the last frame before holds them.
    if (open_) CloseBall(rt, *gm, lastLive_, true);
    // The ball is closed first and from the same counters, so the last delivery is in the list and
    // agrees with the innings totals.
    CloseInnings(rt, *gm, lastLive_);
    return;
  }
  Counters now = Read(*gm);
  bool thrown = GameManager::ThrowButtonPressed;
  // Only the change from down to up is a release; a flag that stays up does not open a second
  // ball. A ball still open at that moment is closed before its record is replaced.
  if (thrown && !wasThrown_) {
    if (open_) CloseBall(rt, *gm, now, false);
    OpenBall(rt, *gm, now);
  }
  // Watching precedes the closing check so that clues from the ball's final frame still count.
  if (open_) WatchBall(rt, *gm, now);
  // Normally the flag dropping ends the ball. While it stays up, the end is taken from the
  // striker's reset, and only once GameOverCheck is set.
  bool ended = thrown ? GameManager::GameOverCheck && ResetSinceRelease(*gm) : wasThrown_;
  if (open_ && ended) CloseBall(rt, *gm, now, false);
  wasThrown_ = thrown;
  // Saved last, so when a panel appears this still holds the counters of the frame before.
  lastLive_ = now;
}

void MatchObserver::OpenBall(engine::Runtime& rt, GameManager& gm, const Counters& now) {
  BallRecord b;
  BallControllerScript* bc = BallControllerScript::instance;
  int type = bc ? bc->ballType : gm.ballType;
  b.type = type >= 0 && type < static_cast<int>(kBallTypeNames.size()) ? kBallTypeNames[type] : "?";
  b.speedKmh = gm.realWorldBallSpeed;
  b.freeHit = GameManager::FreeHit && !GameManager::NoBall;
  if (GameManager::NoBall) {
    // Not counted: it is bowled again as the ball to come.
    b.over = now.overs;
    b.ball = std::max(now.ballInOver, 0) + 1;
  } else if (now.ballInOver >= 1) {
    // The counter already includes this ball at release: overs 2 and ballInOver 3 give over 2,
    // ball 3. A no-ball with the same counters is noted as ball 4.
    b.over = now.overs;
    b.ball = now.ballInOver;
  } else {
    // A ballInOver of 0 means the over has just rolled: overs 2 gives over 1, ball 6. With no over
    // completed either, both numbers are 0.
    b.over = std::max(now.overs - 1, 0);
    b.ball = now.overs > 0 ? 6 : 0;
  }
  if (innings().balls.empty() && MainMenu::isTargetSet) innings().target = MainMenu::TargetScore;
  open_ = b;
  watch_ = Watch{};
  watch_.lastSeen = now;
  watch_.airLinesAtRelease = CatchLines(rt);
  watch_.releasedAt = rt.time().time;
  watch_.trackedBefore = TrackedReleases(tracker_);
}

bool MatchObserver::ResetSinceRelease(GameManager& gm) const {
  engine::Animator* striker =
      gm.Playerdata ? gm.Playerdata->GetComponentInChildren<engine::Animator>(true) : nullptr;
  // Without a striker no reset can be seen, and the ball waits for the flag to drop, the next
  // release or a closing panel.
  if (!striker) return false;
  const auto& history = striker->history();
  // The reset cross-fades over a moment; the animator's own returns do not blend.
  return std::any_of(history.begin(), history.end(), [&](const engine::AnimatorChange& c) {
    // The time check matters because the history may still hold the "Ready" that ended an earlier
    // ball; a zero blend marks the animator's own return.
    return c.kind == engine::AnimatorChange::Kind::State && c.name == "Ready" && c.value > 0 &&
           c.time > watch_.releasedAt;
  });
}

void MatchObserver::WatchBall(engine::Runtime&, GameManager& gm, const Counters& now) {
  if (!now.SameScore(watch_.lastSeen)) {
    watch_.lastSeen = now;
    watch_.characterWhenScored = gm.PerBollScoreShow;
  }
  BallControllerScript* bc = BallControllerScript::instance;
  if (bc && bc->isBallHit) {
    open_->struck = true;
    WatchCarry(bc->transform().position());
  }
  if (BallControllerScript::stumpHitCheck) watch_.stumpsHit = true;
  if (gm.RunOutByKeeper) watch_.runOut = true;
  engine::Animator* umpire = bc ? bc->umpireAnimatior : nullptr;
  if (!umpire || umpire->boolsStamp() == watch_.umpireStamp) return;
  watch_.umpireStamp = umpire->boolsStamp();
  std::vector<std::string>& signals = open_->signals;
  for (const char* flag : kUmpireFlags) {
    // A flag may stay up or be raised again during the ball, so each name is kept once, in the
    // order first seen.
    if (umpire->GetBool(flag) && std::find(signals.begin(), signals.end(), flag) == signals.end()) {
      signals.emplace_back(flag);
    }
  }
}

void MatchObserver::WatchCarry(engine::Vec3 ball) {
  if (open_->carry) return;
  // The first position seen after the hit is the starting point and is not tested for landing.
  if (!watch_.hitAt) {
    watch_.hitAt = ball;
    return;
  }
  if (ball.y > kAloft) watch_.aloft = true;
  // The ball must first rise above 0.5 m and then drop below 0.1 m, so one that stays along the
  // ground gets no carry. Distance is measured on the ground plane: 3 m in x and 4 m in z give 5
  // m.
  if (watch_.aloft && ball.y < kLanded) {
    float dx = ball.x - watch_.hitAt->x;
    float dz = ball.z - watch_.hitAt->z;
    open_->carry = std::sqrt(dx * dx + dz * dz);
  }
}

void MatchObserver::CloseBall(engine::Runtime& rt, GameManager& gm, const Counters& now,
                              bool cutShort) {
  BallRecord b = *open_;
  open_.reset();
  // The game's counters only give totals, so each figure is a difference: fours going from 3 to 4
  // makes 1 for this ball.
  b.fours = now.fours - atLastBall_.fours;
  b.sixes = now.sixes - atLastBall_.sixes;
  b.ran = now.running - atLastBall_.running;
  b.wides = now.wides - atLastBall_.wides;
  b.noBalls = now.noBalls - atLastBall_.noBalls;
  b.wickets = now.wickets - atLastBall_.wickets;
  if (b.wickets > 0) {
    // Several clues can be set on one ball, so the order decides: a run out outranks a catch, and
    // a catch outranks broken stumps.
    if (watch_.runOut) {
      b.dismissal = "run out";
    } else if (CatchLines(rt) > watch_.airLinesAtRelease) {
      b.dismissal = "caught";
    } else if (watch_.stumpsHit) {
      b.dismissal = "bowled";
    } else {
      b.dismissal = "out";
    }
  }
  // A ball that moved no counter publishes at most a dot (a returned ball nobody ran on); a
  // beaten ball publishes nothing, and the pending character is still the last ball's.
  bool scored = !now.SameScore(atLastBall_);
  b.character = !scored                      ? std::string(".")
                : watch_.characterWhenScored ? CharacterOf(watch_.characterWhenScored)
                                             : CharacterOf(gm.PerBollScoreShow);
  // The total as the scoreboard shows it once its next frame has summed these counters.
  b.runsAfter = 6 * now.sixes + 4 * now.fours + now.running + now.wides + now.noBalls;
  b.wicketsAfter = now.wickets;
  b.cutShort = cutShort;
  // Without a newer release number, the tracker's last entry belongs to an earlier ball and must
  // not be attached here.
  if (TrackedReleases(tracker_) > watch_.trackedBefore) b.track = *tracker_->last();
  innings().balls.push_back(b);
  // Moves the baseline for the next ball; without it, this ball's runs would be counted again.
  atLastBall_ = now;
}

void MatchObserver::CloseInnings(engine::Runtime&, GameManager& gm, const Counters& last) {
  inningsClosed_ = true;
  InningsRecord& in = innings();
  in.runs = last.runs;
  in.wickets = last.wickets;
  in.overs = last.overs;
  in.ballsInOver = last.ballInOver;
  in.fours = last.fours;
  in.sixes = last.sixes;
  in.running = last.running;
  in.wides = last.wides;
  in.noBalls = last.noBalls;
  // One wicket is enough to end an innings. The tests are ordered, so a wicket in the last over is
  // recorded as "wicket"; if none holds, endedBy is left untouched.
  if (last.wickets >= 1) {
    in.endedBy = "wicket";
  } else if (last.overs == MainMenu::oversValueToCheck) {
    in.endedBy = "overs";
  } else if (in.target && last.runs >= *in.target) {
    in.endedBy = "target";
  }
  if (IsShown(gm.NextInning)) {
    // The texts are stored by position, and a missing one becomes an empty string so the others
    // keep their places.
    for (const engine::Text* t :
         {gm.userCountryNameNextInningsScreen, gm.userCountryNextinningsScoreText,
          gm.userOversPlayedNextinningsText, gm.userWicketNextinningsTakenText,
          gm.TargetScoreNextinningsScoreText}) {
      in.breakTexts.push_back(TextOf(t));
    }
  }
  if (IsShown(gm.GameOverCanvas)) {
    ResultTexts r;
    r.summary = TextOf(gm.GameOverMatchSummoryText);
    r.verdict = TextOf(gm.WinnerCountryNameDialog);
    r.secondName = TextOf(gm.userCountryNameGameOverScreen);
    r.secondScore = TextOf(gm.userCountryGameOverScoreText);
    r.secondOvers = TextOf(gm.userOversPlayedGameOverText);
    r.secondWickets = TextOf(gm.userWicketGameOverTakenText);
    r.firstName = TextOf(gm.OpponentCountryNameGameOverScreen);
    r.firstScore = TextOf(gm.opponentCountryGameOverScoreText);
    r.firstOvers = TextOf(gm.opponentOversPlayedGameOverText);
    r.firstWickets = TextOf(gm.opponentWicketGameOverTakenText);
    record_.result = r;
  }
}

}  // namespace sim
