#include "app/bots/batting_bot.h"

#include <cmath>
#include <limits>

#include "app/bots/bot_mind.h"
#include "app/bots/field_view.h"
#include "app/bots/finger.h"
#include "app/bots/screen_view.h"
#include "app/bots/shot_table.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "match/game_manager.h"

namespace bots {
namespace {

constexpr float kDragPoints = 220;
constexpr int kDragFrames = 3;
// Running: both batsmen at 7 units a second; in their ground below 5 and from 19.
constexpr float kRunSpeed = 7;
constexpr float kGroundNear = 5;
constexpr float kGroundFar = 19;
// How long a batsman looks for a run after the shot before he lets it go.
constexpr double kRunChanceSeconds = 1.6;
constexpr double kLookEvery = 0.1;

// Smallest angle between two directions, in degrees.
float AngleGap(float a, float b) {
  float d = std::fmod(std::fabs(a - b), 360.0f);
  return d > 180 ? 360 - d : d;
}

// The direction from the striker to a point, in the shot angle's terms.
float AngleTo(engine::Vec3 from, engine::Vec3 to) {
  return std::atan2(to.x - from.x, from.z - to.z) * engine::kRad2Deg;
}

// How far the shot's line passes from its nearest fielder, in degrees.
float OpenAngle(const FieldView& view, float angle) {
  float open = 180;
  for (engine::Vec3 f : view.fielders)
    open = std::fmin(open, AngleGap(angle, AngleTo(view.striker, f)));
  return open;
}

// Seconds for the non-striker to make his ground ahead, and back.
struct RunTimes {
  float ahead;
  float back;
};
RunTimes TimesToGround(float z, float previousZ) {
  bool outward = z >= previousZ;
  float ahead = outward ? kGroundFar - z : z - kGroundNear;
  float back = outward ? z - kGroundNear : kGroundFar - z;
  return {std::fmax(ahead, 0.0f) / kRunSpeed, std::fmax(back, 0.0f) / kRunSpeed};
}

}  // namespace

void BattingBot::PlanBall() {
  planned_ = true;
  played_ = dragged_ = false;
  loftPresses_ = 0;
  runSeenAt_ = heldSince_ = -1;
  ran_ = cancelled_ = secondAsked_ = false;
  misjudge_ = 1 + mind_.Spread(0.7f * mind_.clumsiness());

  FieldView view = LookAtField();
  // A sharp batsman picks the shot with the widest gap; anyone may follow a whim.
  int best = 0;
  float bestOpen = -1;
  for (size_t i = 0; i < kShots.size(); ++i) {
    float open = OpenAngle(view, kShots[i].angle);
    if (open > bestOpen) bestOpen = open, best = static_cast<int>(i);
  }
  int pick = mind_.Chance(mind_.skill()) ? best : mind_.Pick(static_cast<int>(kShots.size()));
  shotAngle_ = mind_.Spread(40 * mind_.clumsiness());
  wantLoft_ = mind_.Chance(0.25f);
  if (fixed_) {
    pick = fixed_->shot;
    wantLoft_ = fixed_->lofted;
  }
  shotAngle_ += kShots[pick].angle;
  shotName_ = std::string(wantLoft_ ? "lofted " : "") + kShots[pick].name;
  // Early drags let the game time the swing; a late one swings where the ball then is.
  bool late = mind_.Chance(0.4f * mind_.clumsiness());
  dragAtZ_ = late ? mind_.Between(17.5f, 20.8f) : mind_.Between(2, 10);
}

void BattingBot::Think(engine::Runtime& rt, Finger& finger) {
  if (finger.busy()) return;
  double now = rt.time().unscaledTime;
  FieldView view = LookAtField();
  if (!view.valid) return;

  if (!GameManager::ThrowButtonPressed && Shown(rt, "playbutton")) {
    if (!planned_ || played_) {
      PlanBall();
      playAt_ = now + mind_.Between(0.4f, 1.2f);
    }
    if (wantLoft_ != GameManager::Loft && loftPresses_ < 2 &&
        TapIfReachable(rt, finger, "LoftButton")) {
      ++loftPresses_;
      return;
    }
    if (now >= playAt_ && TapIfReachable(rt, finger, "playbutton")) played_ = true;
    return;
  }
  if (!played_) return;
  if (!dragged_) {
    Face(rt, finger, view);
    return;
  }
  Run(rt, finger, view);
}

void BattingBot::Face(engine::Runtime& rt, Finger& finger, const FieldView& view) {
  if (!view.ballInFlight || view.ball.z < dragAtZ_) return;
  std::optional<engine::Vec2> at = TapPoint(rt, "BatSwipePanel");
  if (!at) return;
  float a = shotAngle_ / engine::kRad2Deg;
  // Screen x is the ground's x and screen y its z: the ball follows the drag.
  engine::Vec2 drag{std::sin(a) * kDragPoints, -std::cos(a) * kDragPoints};
  finger.Drag(*at, drag, kDragFrames);
  dragged_ = true;
}

void BattingBot::Run(engine::Runtime& rt, Finger& finger, const FieldView& view) {
  double now = rt.time().unscaledTime;
  if (now < nextLookAt_) return;
  nextLookAt_ = now + kLookEvery;
  float z = view.nonStriker.z;
  float previousZ = lastNonStrikerZ_;
  lastNonStrikerZ_ = z;
  if (!FielderHoldsBall(view)) {
    heldSince_ = -1;
  } else if (heldSince_ < 0) {
    heldSince_ = now;
  }
  float heldFor = heldSince_ < 0 ? 0 : static_cast<float>(now - heldSince_);
  // A misjudging batsman sees more (or less) time than there is.
  float keeperIn = SecondsUntilKeeperHasBall(view, heldFor) * misjudge_;

  if (Shown(rt, "RunBtn") && !ran_) {
    if (runSeenAt_ < 0) runSeenAt_ = now + 0.3 + 0.5 * mind_.clumsiness();
    if (now < runSeenAt_ || now > runSeenAt_ + kRunChanceSeconds) return;
    // The whole first run: from the bowler's end to the far ground.
    float needed = (kGroundFar - z) / kRunSpeed + 0.3f;
    if (keeperIn > needed * 1.15f && TapIfReachable(rt, finger, "RunBtn")) ran_ = true;
    return;
  }
  if (Shown(rt, "DoubleScoreBtn") && !secondAsked_ && !cancelled_) {
    float needed = (z - kGroundNear) / kRunSpeed + 0.4f;
    secondAsked_ = true;
    if (keeperIn > needed * 1.2f) TapIfReachable(rt, finger, "DoubleScoreBtn");
    return;
  }
  if (Shown(rt, "CancelRunBtn") && !cancelled_ && z > kGroundNear && z < kGroundFar) {
    RunTimes t = TimesToGround(z, previousZ);
    // Turn back when the keeper wins the race ahead and home is the nearer ground.
    bool sees = mind_.Chance(0.4f + 0.6f * mind_.skill());
    if (sees && keeperIn < t.ahead && t.back < t.ahead &&
        TapIfReachable(rt, finger, "CancelRunBtn")) {
      cancelled_ = true;
    }
  }
}

}  // namespace bots
