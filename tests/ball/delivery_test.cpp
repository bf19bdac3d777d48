// The ball's release, pitching, hit launch, side switch, dots and reset, on a
// small pitch with real physics.
#include <gtest/gtest.h>

#include <cmath>

#include "ball/ball_controller.h"
#include "ball/ball_surroundings.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/render_model.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"
#include "match/class_wide_state.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"

namespace {

// The text has to end inside the BallControllerScript table: WithBallSurroundings appends more
// keys of that table straight after it, so another table or object added below would take those
// keys instead. The ball starts at x 0.8 and the marker lies at x 0, z 15, which gives every
// default delivery a slight sideways line.
const char* kPitch = R"toml(
[[object]]
name = "Ground"
tag = "Ground"
  [object.Collider]
  shape = "plane"
  bounciness = 0.45
  friction = 0.6
  rollingFriction = 0.004
[[object]]
name = "Marker"
position = [0, 0.01, 15]
[[object]]
name = "Dots"
[[object]]
name = "Dot"
active = false
  [object.MeshRenderer]
  mesh = "sphere"
[[object]]
name = "Ball"
tag = "Ball"
position = [0.8, 2.1, 0.5]
  [object.Collider]
  shape = "sphere"
  radius = 0.036
  bounciness = 0.45
  rollingFriction = 0.004
  [object.RigidBody]
  mass = 0.156
  useGravity = false
  continuousCollision = true
  [object.MeshRenderer]
  mesh = "sphere"
  [object.TrailRenderer]
  [object.BallControllerScript]
  marker = "Marker"
  ballMesh = "Ball"
  ballSpeed = 5.5
  bounceScalar = 0.08
  spinScalar = 2
  ball = "Dot"
  trajectoryHolder = "Dots"
)toml";

// Each test gets its own runtime and scene, but the controller, menu and match flags are static
// and outlive them, so they are reset both before the scene is built and after the test.
class Delivery : public ::testing::Test {
 protected:
  Delivery() {
    ResetClassWideState();
    MainMenu::practiceMode = true;
    rt.registry().Register<BallControllerScript>();
    auto r = engine::BuildSceneFromText(rt.scene(), ball_test::WithBallSurroundings(kPitch),
                                        "pitch.toml", rt.registry());
    // A constructor cannot use the fatal ASSERT macros, so a failed build is only recorded here
    // and the test body still runs.
    EXPECT_TRUE(r) << r.error;
    rt.scene().EndBuild();
    rt.Step(engine::kFixedFrame);
    ball = BallControllerScript::instance;
  }
  ~Delivery() override { ResetClassWideState(); }

  // Runs until the ball pitches; returns its position then.
  engine::Vec3 RunToPitch() {
    // The frame cap keeps a ball that never pitches from hanging the test. The position returned
    // is then just wherever the ball is, so a caller that depends on the bounce must check
    // firstBounce itself.
    for (int i = 0; i < 600 && !ball->firstBounce; ++i) rt.Step(engine::kFixedFrame);
    return ball->transform().position();
  }

  engine::Runtime rt;
  BallControllerScript* ball = nullptr;
};

TEST_F(Delivery, ReleaseFliesStraightAtTheMarkerAndPitches) {
  ASSERT_NE(ball, nullptr);
  engine::Vec3 start = ball->transform().position();
  engine::Vec3 target{0, 0.01f, 15};
  ball->ThrowBall();
  EXPECT_TRUE(ball->IsBallThrown());
  EXPECT_TRUE(ball->ballMesh->enabled);
  // 5.5 / 0.156 is about 35.3 units per second, so the 14.7 units to the marker take roughly 0.42
  // s.
  EXPECT_NEAR(ball->rb->velocity().Length(), 5.5f / 0.156f, 0.01f) << "impulse / mass";
  // Halfway there, the ball is on the line from the release point to the marker.
  for (int i = 0; i < 12; ++i) rt.Step(engine::kFixedFrame);
  engine::Vec3 p = ball->transform().position();
  engine::Vec3 line = (target - start).Normalized();
  // Taking away the part of the travel that lies along the line leaves only the sideways error, so
  // the check does not depend on how far the ball has got.
  engine::Vec3 off = (p - start) - line * engine::Dot(p - start, line);
  EXPECT_LT(off.Length(), 1e-3f) << "a straight line without gravity";
  engine::Vec3 pitched = RunToPitch();
  EXPECT_TRUE(ball->firstBounce);
  // Seen at the end of the frame of the bounce, so up to a frame's travel past the marker.
  EXPECT_GT(pitched.z, 14.5f);
  EXPECT_LT(pitched.z, 16.5f) << "pitches at the marker";
  EXPECT_TRUE(ball->rb->useGravity());
  rt.RunFrames(3);
  EXPECT_GT(ball->rb->velocity().y, 0) << "kicks up off the pitch";
}

TEST_F(Delivery, SecondReleaseInFlightIsIgnored) {
  ball->ThrowBall();
  engine::Vec3 v = ball->rb->velocity();
  // With the marker moved, a second release that took effect would change the velocity; aimed at
  // the same spot it could go unnoticed.
  ball->marker->transform().SetPosition({3, 0, 10});
  ball->ThrowBall();
  EXPECT_EQ(ball->rb->velocity(), v);
}

TEST_F(Delivery, LegSpinOfTwiceTheSpeedTurnsHalfAsFar) {
  auto spinAt = [&](float speed) {
    // Needed before each release: a ball still in flight ignores ThrowBall, and a firstBounce left
    // set would make RunToPitch return at once.
    ball->ResetBall();
    ball->ballType = 1;
    ball->ballSpeed = speed;
    ball->ThrowBall();
    RunToPitch();
    return ball->spinBy;
  };
  float slow = spinAt(4);
  float fast = spinAt(8);
  EXPECT_GT(slow, 0) << "leg spin turns towards +x";
  // The turn is inversely proportional to ballSpeed, so going from 4 to 8 halves it.
  EXPECT_NEAR(fast, slow / 2, 1e-6);
  ball->ResetBall();
  ball->ballType = 2;
  ball->ballSpeed = 4;
  ball->ThrowBall();
  RunToPitch();
  EXPECT_NEAR(ball->spinBy, -slow, 1e-6) << "off spin turns the other way";
}

TEST_F(Delivery, StraightBallKeepsItsLine) {
  ball->ballType = 0;
  ball->ThrowBall();
  // For a straight ball spinBy carries the sideways part of the flight direction, not zero. Here
  // it is negative, since the ball travels from x 0.8 to x 0.
  float x = ball->direction.x;
  RunToPitch();
  EXPECT_FLOAT_EQ(ball->spinBy, x);
}

TEST_F(Delivery, HitLaunchesAgainstTheBatWithLoftAndGravity) {
  MainMenu::battingValueToCheck = true;  // the player bats, loft button off
  ball->ThrowBall();
  // Ten frames leave the ball short of the pitch, so gravity is still off and the check below
  // shows that the hit turned it on.
  rt.RunFrames(10);
  ball->HitTheBall({0, 0, 1}, 10);
  EXPECT_TRUE(ball->IsBallHit());
  EXPECT_TRUE(BallControllerScript::batHitColliderCheck);
  EXPECT_FLOAT_EQ(ball->DirectionUpwardsHit, 0.1f);
  EXPECT_TRUE(ball->rb->useGravity()) << "hit on the full turns gravity on";
  engine::Vec3 v = ball->rb->velocity();
  // Half the ball's own speed plus the bat's 10 makes an impulse of 12.75, which over the mass
  // gives about 81.7. The incoming velocity must be dropped first, or it would reduce this.
  float expected = (5.5f * 0.5f + 10) / 0.156f;
  EXPECT_NEAR(v.Length(), expected, 0.05f);
  EXPECT_LT(v.z, 0) << "back along the reverse of the bat's forward direction";
  EXPECT_GT(v.y, 0) << "lifted by the loft";
}

TEST_F(Delivery, LoftDrawsStayInTheirRanges) {
  struct Case {
    bool playerBats;
    bool loftButton;
    int difficulty;
    float lo, hi;     // every draw lies here
    float highFrom;   // draws at or above this come from the high range
    float highShare;  // expected share of high draws
  } cases[] = {
      {true, true, 0, 0.3f, 0.81f, 0.55f, 0.70f},  {true, true, 1, 0.3f, 0.79f, 0.5f, 0.50f},
      {true, true, 2, 0.3f, 0.75f, 0.4f, 0.30f},   {false, false, 0, 0.1f, 0.75f, 0.3f, 0.30f},
      {false, false, 1, 0.1f, 0.79f, 0.4f, 0.40f}, {false, false, 2, 0.1f, 0.7f, 0.5f, 0.60f},
  };
  for (const Case& c : cases) {
    MainMenu::battingValueToCheck = c.playerBats;
    MainMenu::difficultyValueToCheck = c.difficulty;
    GameManager::Loft = c.loftButton;
    int high = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) {
      // Both draws are called every round, whoever bats, so the ranges also show that the one for
      // the other role does not spoil the result.
      ball->DifferentLoftConditonsWhileBatting();
      ball->DifferentLoftConditonsWhileBalling();
      float v = ball->DirectionUpwardsHit;
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
      if (v > c.highFrom) ++high;
    }
    // The high range overlaps the low one below `highFrom`, so the share seen is a little lower.
    float share = static_cast<float>(high) / n;
    // With 4000 draws the share's standard deviation is below 0.01, so the 0.05 margin will not
    // fail by chance. For an expected share of 0.70 the accepted band is 0.28 to 0.75.
    EXPECT_LT(share, c.highShare + 0.05f) << c.difficulty << (c.playerBats ? " bat" : " bowl");
    EXPECT_GT(share, c.highShare * 0.4f) << c.difficulty << (c.playerBats ? " bat" : " bowl");
  }
  // The last case left the computer batting, so the bowling-side draw is the one that would act
  // here.
  MainMenu::difficultyValueToCheck = 3;
  ball->DirectionUpwardsHit = 0.42f;
  ball->DifferentLoftConditonsWhileBalling();
  EXPECT_FLOAT_EQ(ball->DirectionUpwardsHit, 0.42f) << "an unknown difficulty leaves it";
}

TEST_F(Delivery, SideSwitchMirrorsAndChoosesSides) {
  float right = ball->transform().position().x;
  // Without an argument the switch toggles the side; with one it selects a side, so repeating the
  // same call must change nothing.
  ball->SwitchSide();
  EXPECT_FLOAT_EQ(ball->transform().position().x, -right);
  ball->SwitchSide();
  EXPECT_FLOAT_EQ(ball->transform().position().x, right);
  ball->SwitchSide(true);
  ball->SwitchSide(true);
  EXPECT_FLOAT_EQ(ball->transform().position().x, -right);
  // The stored positions have to move with the ball, or the next reset would put it back on the
  // old side.
  EXPECT_FLOAT_EQ(ball->defaultPosition.x, -right);
  EXPECT_FLOAT_EQ(ball->startPosition.x, -right);
  ball->SwitchSide(false);
  EXPECT_FLOAT_EQ(ball->transform().position().x, right);
}

TEST_F(Delivery, TrajectoryDotsOnePerStepInFlightAndGoneAfterReset) {
  ball->SetIsTrajectoryEnabled(true);
  auto& holder = *rt.scene().Find("Dots");
  rt.RunFrames(10);
  EXPECT_EQ(holder.transform().childCount(), 0) << "no dots while at rest";
  ball->ThrowBall();
  int before = rt.physics().stepCount();
  rt.RunFrames(6);
  // Dots are counted against physics steps rather than frames, as the two need not match.
  EXPECT_EQ(holder.transform().childCount(), rt.physics().stepCount() - before);
  ball->ResetBall();
  rt.Step(engine::kFixedFrame);
  rt.Step(engine::kFixedFrame);
  EXPECT_EQ(holder.transform().childCount(), 0);
}

TEST_F(Delivery, ResetPutsTheBallBackAtRestWithoutGravity) {
  engine::Vec3 home = ball->transform().position();
  ball->ThrowBall();
  RunToPitch();
  // Lets the ball bounce on with gravity and speed, so the reset has something to undo.
  rt.RunFrames(20);
  ball->ResetBall();
  // Velocity or gravity left over from the delivery would carry the ball away from home during
  // these frames.
  rt.RunFrames(5);
  EXPECT_FALSE(ball->IsBallThrown());
  EXPECT_FALSE(ball->firstBounce);
  EXPECT_FALSE(ball->rb->useGravity());
  EXPECT_LT(engine::Distance(ball->transform().position(), home), 1e-4f);
  EXPECT_LT(ball->rb->velocity().Length(), 1e-5f);
}

}  // namespace
