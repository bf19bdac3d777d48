/*
 * Copies the match's shared ball and game objects into a plain FieldView and estimates from that
 * copy when the keeper will have the ball. LookAtField does the reading; the estimating functions
 * touch just the view they are given, so their answer is as old as the snapshot. When either
 * shared instance is missing, the view keeps its defaults with valid false, so check valid before
 * using the rest.
 */
#include "app/bots/field_view.h"

#include <algorithm>
#include <limits>

#include "ball/ball_controller.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "match/game_manager.h"

namespace bots {
namespace {

// What a watcher assumes when the figures do not say.
constexpr float kDefaultFielderSpeed = 6;
// As a watcher learns them: fielders hold the ball about two seconds, then
// throw it in hard.
constexpr float kThrowSpeed = 45;
constexpr float kTypicalHold = 2.0f;
constexpr float kHeldSpeed = 1;
constexpr float kPickUpSeconds = 0.4f;
// Floor for the divisor when a throw is slow: a ball rolling at 2 with 20 units to go counts as 5
// seconds, not 10.
constexpr float kSlowestRoll = 4;
// Where the ball will be by the time a fielder has set off.
constexpr float kLookAhead = 0.5f;

engine::Vec3 PositionOf(engine::GameObject* o) {
  return o ? o->transform().position() : engine::Vec3{};
}

}  // namespace

float GroundDistance(engine::Vec3 a, engine::Vec3 b) {
  return engine::Distance(engine::Vec2{a.x, a.z}, engine::Vec2{b.x, b.z});
}

FieldView LookAtField() {
  FieldView v;
  GameManager* gm = GameManager::instance;
  BallControllerScript* bc = BallControllerScript::instance;
  if (!gm || !bc) return v;
  v.valid = true;
  v.ball = bc->transform().position();
  if (bc->rb) v.ballVelocity = bc->rb->velocity();
  v.ballInFlight = bc->isBallThrown;
  v.ballStruck = bc->isBallHit;
  v.fielderThrew = BallControllerScript::fielderBallThrowTowardKeeper;
  v.keeperHasBall = BallControllerScript::oneTimeCatchByKeeper;
  for (engine::GameObject* f : gm->fielderpos) {
    // Empty slots are skipped, so an index into v.fielders need not match one into fielderpos.
    if (f) v.fielders.push_back(f->transform().position());
  }
  v.keeperSpot =
      bc->KeeperLocation ? PositionOf(bc->KeeperLocation) : PositionOf(gm->keepertransform);
  v.striker = PositionOf(gm->Playerdata);
  if (!gm->secondBatsMan.empty()) v.nonStriker = PositionOf(gm->secondBatsMan[0]);
  v.fielderSpeed = bc->FielderRunSpeed > 0 ? bc->FielderRunSpeed : kDefaultFielderSpeed;
  return v;
}

bool FielderHoldsBall(const FieldView& v) {
  // The throw flag alone is not enough: with it set, a ball slower than kHeldSpeed over the ground
  // still counts as in the hand. Height is ignored.
  return v.fielderThrew && engine::Vec2{v.ballVelocity.x, v.ballVelocity.z}.Length() < kHeldSpeed;
}

float SecondsUntilKeeperHasBall(const FieldView& v, float heldFor) {
  if (v.keeperHasBall) return 0;
  float toKeeper = GroundDistance(v.ball, v.keeperSpot);
  // Time already spent holding comes off the typical hold, never below zero: held for 1.5 with the
  // keeper 45 away gives 0.5 + 1 = 1.5 seconds.
  if (FielderHoldsBall(v)) return std::max(kTypicalHold - heldFor, 0.0f) + toKeeper / kThrowSpeed;
  float speed = engine::Vec2{v.ballVelocity.x, v.ballVelocity.z}.Length();
  if (v.fielderThrew) return toKeeper / std::max(speed, kSlowestRoll);
  engine::Vec3 ahead = v.ball + v.ballVelocity * kLookAhead;
  float nearest = std::numeric_limits<float>::max();
  for (engine::Vec3 f : v.fielders) nearest = std::min(nearest, GroundDistance(f, ahead));
  // Without this, an empty field would leave the largest float in the sum.
  if (v.fielders.empty()) nearest = 0;
  // Look ahead, run, pick up, throw: a fielder 12 units off at speed 6 and a 45-unit throw give
  // 0.5 + 2 + 0.4 + 1 = 3.9 seconds.
  return kLookAhead + nearest / v.fielderSpeed + kPickUpSeconds +
         GroundDistance(ahead, v.keeperSpot) / kThrowSpeed;
}

}  // namespace bots
