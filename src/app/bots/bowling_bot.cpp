#include "app/bots/bowling_bot.h"

#include <cmath>

#include "app/bots/bot_mind.h"
#include "app/bots/finger.h"
#include "app/bots/screen_view.h"
#include "ball/ball_types.h"
#include "bowling/marker_dragger.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "match/game_manager.h"

namespace bots {
namespace {

constexpr float kMarkerUnitsPerPixel = MarkerDraggerScript::kScaleDownDragBy;
constexpr float kMarkerGoodEnough = 0.15f;
constexpr int kMarkerTries = 3;
// A good length: 4 to 6 units short of the striker at z 20, on or just outside off (-x).
constexpr float kLengthZ = 15;
constexpr float kLineX = -0.15f;
// Most releases aim below the game's no-ball mark, gambles past it.
constexpr float kLegalFill[] = {0.45f, 0.78f};
constexpr float kGambleFill[] = {0.82f, 0.97f};
static_assert(kLegalFill[1] < GameManager::kNoBallMeter &&
              GameManager::kNoBallMeter < kGambleFill[0]);
constexpr double kMeterPatience = 6;
// A release tap the game took throws the ball within a frame or two; one that met a panel
// hidden for a moment (a reset between its press and its lift) is lost, and the bowler goes again.
constexpr double kReleaseLostAfter = 1;

}  // namespace

void BowlingBot::PlanBall(engine::Runtime& rt) {
  planned_ = true;
  released_ = false;
  typePresses_ = 0;
  switched_ = false;
  markerDrags_ = 0;
  lastFill_ = -1;
  float c = mind_.clumsiness();
  // The type and the side can only be changed while the over's panel is up.
  if (Shown(rt, "TypeOfOver")) {
    wantType_ = mind_.Pick(3);
    wantSwitch_ = mind_.Chance(0.3f);
  } else {
    wantType_ = -1;
    wantSwitch_ = false;
  }
  // Spinners give it air: a little fuller.
  float length = kLengthZ + (wantType_ > 0 ? 1.0f : 0.0f);
  targetX_ = kLineX + mind_.Spread(0.2f + 1.4f * c);
  targetZ_ = length + mind_.Spread(0.8f + 4 * c);
  // Most balls brisk but legal; now and then a gamble on pace past the mark.
  bool gamble = mind_.Chance(0.08f + 0.2f * c);
  targetFill_ = gamble ? mind_.Between(kGambleFill[0], kGambleFill[1])
                       : mind_.Between(kLegalFill[0], kLegalFill[1]) - 0.2f * c;
  double now = rt.time().unscaledTime;
  releaseFrom_ = now + mind_.Between(0.6f, 1.5f);
  giveUpWaitingAt_ = releaseFrom_ + kMeterPatience;
}

bool BowlingBot::PlaceMarker(engine::Runtime& rt, Finger& finger) {
  GameManager* gm = GameManager::instance;
  if (!gm || !gm->marker || markerDrags_ >= kMarkerTries) return false;
  engine::Vec3 m = gm->marker->transform().position();
  engine::Vec2 error{targetX_ - m.x, targetZ_ - m.z};
  if (error.Length() < kMarkerGoodEnough) return false;
  std::optional<engine::Vec2> at = TapPoint(rt, "MarkerDragPanel");
  if (!at) return false;
  // Screen x moves the marker along x, screen y along z.
  finger.Drag(*at, error / kMarkerUnitsPerPixel, 6);
  ++markerDrags_;
  return true;
}

void BowlingBot::Release(engine::Runtime& rt, Finger& finger) {
  GameManager* gm = GameManager::instance;
  double now = rt.time().unscaledTime;
  if (now < releaseFrom_) return;
  float fill = gm && gm->ballSpeedSlider ? gm->ballSpeedSlider->fillAmount() : 0;
  float rate = lastFill_ < 0 ? 0 : fill - lastFill_;
  lastFill_ = fill;
  // The tap lands a frame later: aim at where the fill will be then.
  float expected = fill + rate;
  float tolerance = 0.02f + 0.06f * mind_.clumsiness();
  bool onTarget = std::fabs(expected - targetFill_) <= tolerance;
  if (!onTarget && now < giveUpWaitingAt_) return;
  if (!TapIfReachable(rt, finger, "BowlButton")) return;
  released_ = true;
  releasedAt_ = now;
}

void BowlingBot::Think(engine::Runtime& rt, Finger& finger) {
  if (finger.busy()) return;
  bool ready = !GameManager::ThrowButtonPressed && Shown(rt, "BAllingPanel");
  if (!ready) {
    // The ball is on its way, or the innings is over: the next ball gets a new plan.
    if (released_ || GameManager::ThrowButtonPressed) planned_ = false;
    return;
  }
  if (released_ && rt.time().unscaledTime - releasedAt_ >= kReleaseLostAfter) planned_ = false;
  if (!planned_) PlanBall(rt);
  if (released_) return;  // the tap is in; the game takes over
  if (wantType_ >= 0 && TextOf(rt, "ballTypeButtonText") != kBallTypeNames[wantType_] &&
      typePresses_ < 3) {
    if (TapIfReachable(rt, finger, "BallTypeButton")) {
      ++typePresses_;
      return;
    }
  }
  if (wantSwitch_ && !switched_) {
    // Tried once: a side switch that cannot be reached is not chased.
    switched_ = true;
    if (TapIfReachable(rt, finger, "SwitchSideButton")) return;
  }
  if (PlaceMarker(rt, finger)) return;
  Release(rt, finger);
}

}  // namespace bots
