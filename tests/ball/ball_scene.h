// The real match scene with a ball in play: a release as the delivery cycle
// makes it, struck and placed balls, and the wait for the ball's end.
#pragma once

#include <cmath>

#include <algorithm>
#include <string>

#include "engine/physics_components.h"
#include "engine/render_model.h"
#include "engine/services.h"
#include "engine/ui/button.h"
#include "match/cricket_fixture.h"

namespace ball_test {

using engine::Vec3;

// The delivery cycle's fallback reset, held in `co` as the release holds it.
inline engine::Coroutine FallbackReset(GameManager* gm, float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (BallControllerScript::instance) BallControllerScript::instance->NoBallScoringFunc();
  gm->OnReset();
}

enum class Kind { Legal, NoBall, FreeHit };

// A hard drive along the ground from the striker through the gap between mid-on
// and midwicket, which runs on over the rope.
inline constexpr engine::Vec3 kDriveThroughTheGap{23.5f, 0, -34.8f};

// Beyond a boundary rope of `radius`, which is a circle about the middle of the ground.
inline bool OutsideTheRope(engine::Vec3 p, float radius) {
  return std::hypot(p.x, p.z - 10) > radius;
}

// Where the rule tests put a fielder, whatever the scene's field: cover and mid-off in a
// ring 40 m out, where a hard drive or a lob from the striker reaches them in a second or two.
inline constexpr engine::Vec3 kCoverInTheRing{-37.4f, 0, -2.4f};
inline constexpr engine::Vec3 kMidOffInTheRing{-7.0f, 0, -23.5f};

inline const char* KindName(Kind k) {
  return k == Kind::Legal ? "legal" : k == Kind::NoBall ? "no-ball" : "free hit";
}

class BallScene : public match_test::CricketScene {
 protected:
  // No instance of this scene may outlive it for the tests that follow.
  ~BallScene() override { match_test::ResetClassWideState(); }

  // A match with the intro played, the player batting unless told otherwise.
  void StartMatch(const match_test::Role& role = match_test::kMatchBatting) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(role));
    PlayIntro();
    ball = BallControllerScript::instance;
    ASSERT_NE(ball, nullptr);
  }

  // The release as the delivery cycle leaves it: the ball counts as bowled,
  // its fallback reset is pending as one of its sequences, and the reset is awaited.
  void BeginDelivery(Kind kind) {
    GameManager::NoBall = kind == Kind::NoBall;
    GameManager::FreeHit = kind != Kind::Legal;
    GameManager::ThrowButtonPressed = true;
    // Only the reset clears it: its clearing marks the end of the ball, also
    // once the innings has ended.
    GameManager::isBatPannelSwiped = true;
    // Neither batsman swings at the test's own balls: the bat counts as swung
    // until the reset that ends the ball.
    if (BatControllerScript::instance) BatControllerScript::instance->SetIsBatSwinged(true);
    gm->co = gm->StartCoroutine(FallbackReset(gm, gm->nextBallduration + 1));
    gm->AddBallSequence(gm->co);
  }

  // A straight delivery from the right at `speed`, aimed at `pitch`.
  void Bowl(Kind kind, Vec3 pitch, float speed = 36) {
    BeginDelivery(kind);
    ball->SwitchSide(false);
    ball->ballType = 0;
    ball->ballSpeed = speed;
    ball->marker->transform().SetPosition(pitch);
    ball->ThrowBall();
  }

  // A delivery met by the bat, then sent from `at` with `velocity`.
  void Strike(Kind kind, Vec3 at, Vec3 velocity) {
    BeginDelivery(kind);
    ball->ThrowBall();
    ball->HitTheBall({0, 0, 1}, 5);
    ball->rb->SetPosition(at);
    ball->rb->SetVelocity(velocity);
  }

  // A ball in flight sent from `at` with `velocity`, without a bat or a bounce.
  void Launch(Vec3 at, Vec3 velocity, bool gravity = true) {
    ball->rb->SetPosition(at);
    ball->rb->SetVelocity(velocity);
    ball->rb->SetUseGravity(gravity);
  }

  // Moves a fielder for this ball; the reset puts him back in the scene's field.
  void Stand(const char* fielder, Vec3 at) { Obj(fielder).transform().SetPosition(at); }

  // The longest a fielded ball can take to come back: the farthest fielder runs in to the
  // striker, winds up and throws.
  float FieldingTime() {
    const Vec3 striker = gm->Playerdata->transform().position();
    float far = 0;
    for (const engine::GameObject* f : rt.scene().FindGameObjectsWithTag("Fielder"))
      far = std::max(far, engine::Distance(f->transform().position(), striker));
    return far / ball->FielderRunSpeed + 2.3f + 2;
  }

  bool BallEnded() const { return !GameManager::isBatPannelSwiped; }

  // Steps until the ball ends or `limit` seconds pass; the seconds it took.
  float RunUntilEnded(float limit) {
    const double start = rt.time().time;
    while (!BallEnded() && rt.time().time - start < limit) rt.RunFrames(1);
    return static_cast<float>(rt.time().time - start);
  }

  // Steps until `done` holds or `limit` seconds pass; whether it held.
  template <class F>
  bool RunUntil(F done, float limit) {
    const double start = rt.time().time;
    while (!done() && rt.time().time - start < limit) rt.RunFrames(1);
    return done();
  }

  // The ball's end came by one reset within `limit` seconds, and the ball is back.
  void ExpectEndsWithin(float limit) {
    RunUntilEnded(limit);
    EXPECT_TRUE(BallEnded()) << "the ball never ended";
    // A wicket ends the innings: its reset then leaves the field as it stands.
    if (GameManager::GameOverCheck) return;
    EXPECT_FALSE(GameManager::ThrowButtonPressed);
    EXPECT_FALSE(ball->isBallThrown);
    match_test::ExpectNear(ball->transform().position(), ball->defaultPosition, 1e-3f);
  }

  bool FallbackPending() { return rt.scheduler().IsRunning(gm->co); }

  engine::Animator& AnimatorOf(const char* name) {
    return *Obj(name).GetComponent<engine::Animator>();
  }
  bool Flag(const char* object, const char* flag) { return AnimatorOf(object).GetBool(flag); }

  int Sounds(const std::string& clip) {
    const auto& plays = rt.services().audio.plays();
    return static_cast<int>(std::count_if(
        plays.begin(), plays.end(), [&](const engine::AudioPlay& p) { return p.clip == clip; }));
  }

  BallControllerScript* ball = nullptr;
};

}  // namespace ball_test
