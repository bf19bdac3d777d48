#include "presentation/ball_tracker.h"

#include <algorithm>

#include "ball/ball_controller.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/runtime.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"

using engine::Vec3;

namespace {

// The physics world's pull, metres per second squared.
constexpr float kGravity = 9.81f;

float GroundDistance(Vec3 a, Vec3 b) {
  return Vec3{a.x - b.x, 0, a.z - b.z}.Length();
}

bool Shown(const engine::GameObject* o) {
  return o && o->activeInHierarchy();
}

// The over a delivery counts in, by the counters as they stand at its release.
int OverOfRelease(const GameManager& gm) {
  if (GameManager::NoBall || gm.BallInOver >= 1) return gm.overs;
  return std::max(gm.overs - 1, 0);
}

}  // namespace

void BallTracker::Fields(engine::FieldSet<BallTracker>& f) {
  f.Required("strikerStumps", &BallTracker::strikerStumps);
  f("stumpsHalfWidth", &BallTracker::stumpsHalfWidth);
  f("stumpsHeight", &BallTracker::stumpsHeight);
  f("ballRadius", &BallTracker::ballRadius);
}

BallTracker::Score BallTracker::Read(const GameManager& gm) {
  int offBat = 6 * gm.sixes + 4 * gm.fours + gm.RunningScore;
  return {offBat + gm.WideBallScore + gm.NoBallScore, offBat, gm.Wickets};
}

void BallTracker::Start() {
  planeZ_ = strikerStumps->transform().position().z;
  stumpsX_ = strikerStumps->transform().position().x;
}

void BallTracker::FixedUpdate() {
  const BallControllerScript* ball = BallControllerScript::instance;
  if (!ball || !ball->rb) return;
  Vec3 p = ball->transform().position();
  bool thrown = ball->isBallThrown;
  if (thrown && !wasThrown_) Open(*ball, p);
  wasThrown_ = thrown;
  if (live_) Follow(*ball, p);
  last_ = p;
}

void BallTracker::Open(const BallControllerScript& ball, Vec3 p) {
  TrackedBall b;
  b.track.serial = balls_.empty() ? 1 : balls_.back().track.serial + 1;
  b.track.release = p;
  // Until it pitches, the ball flies straight.
  b.track.projected = FlightToPlane(p, ball.rb->velocity(), 0, planeZ_);
  if (const GameManager* gm = GameManager::instance) {
    b.over = OverOfRelease(*gm);
    atRelease_ = Read(*gm);
  }
  balls_.push_back(b);
  live_ = true;
  shotOver_ = false;
  releasedAt_ = engine::time().time;
}

void BallTracker::Follow(const BallControllerScript& ball, Vec3 p) {
  DeliveryTrack& t = balls_.back().track;
  float since = float(engine::time().time - releasedAt_);
  if (ball.isBallHit) {
    if (!t.bat) {
      t.bat = p;
      t.contactAt = since;
    }
    // Past the rope the shot's length is settled: where it left the field.
    if (shotOver_) return;
    // The farthest point it reached from the bat.
    if (!t.shot || GroundDistance(p, *t.bat) > t.shot->distance) t.shot = ShotBetween(*t.bat, p);
    shotOver_ = BallControllerScript::boundryHitCheck >= 1;
    return;
  }
  // The reset clears the hit, the release and the pitch: the delivery is over.
  if (t.bat || (!ball.isBallThrown && !ball.firstBounce)) {
    live_ = false;
    return;
  }
  const float planeZ = planeZ_;
  if (ball.firstBounce && !t.pitch) {
    t.pitch = p;
    t.projected = FlightToPlane(p, ball.rb->velocity(), kGravity, planeZ);
  }
  if (!t.stumps) {
    if (auto c = CrossingTowardsPlusZ(last_, p, planeZ)) {
      t.stumps = c;
      t.contactAt = since;
    }
  }
  if (t.projected) {
    // A ball that would have dropped short rolls on along the ground.
    t.projected->y = std::max(t.projected->y, ballRadius);
    t.wouldHitStumps =
        HitsStumps(*t.projected, ballRadius, stumpsX_, stumpsHalfWidth, stumpsHeight);
  }
}

void BallTracker::Update() {
  const GameManager* gm = GameManager::instance;
  if (!gm || balls_.empty() || MainMenu::practiceMode) return;
  // The innings break and the result clear the totals: the charts keep what came before.
  if (Shown(gm->NextInning) || Shown(gm->GameOverCanvas)) return;
  Score now = Read(*gm);
  TrackedBall& b = balls_.back();
  b.runs = now.total - atRelease_.total;
  b.runsOffBat = now.offBat - atRelease_.offBat;
  b.wickets = now.wickets - atRelease_.wickets;
}
