// Deliveries on the real match scene with its own tuning: the release through
// the match controller, the straight flight at the marker, and how high and
// how far sideways the ball comes to the striker after pitching.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics_components.h"
#include "engine/render_model.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "match/cricket_fixture.h"

namespace match_test {
namespace {

constexpr float kStumpHeight = 0.711f;
constexpr float kStrikerZ = 20.12f;

class SceneFlight : public CricketScene {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(kPracticeBowling));
    ball = BallControllerScript::instance;
    ASSERT_NE(ball, nullptr);
  }

  // Where the ball is as it reaches the striker's stumps, stepping physics
  // steps; y < 0 if it never gets there.
  engine::Vec3 AtStriker() {
    engine::Vec3 prev = ball->transform().position();
    for (int i = 0; i < 240; ++i) {
      rt.Step(rt.time().fixedDeltaTime);
      engine::Vec3 p = ball->transform().position();
      if (prev.z < kStrikerZ && p.z >= kStrikerZ) {
        const float t = (kStrikerZ - prev.z) / (p.z - prev.z);
        return prev + (p - prev) * t;
      }
      prev = p;
    }
    return {0, -1, 0};
  }

  BallControllerScript* ball = nullptr;
};

TEST_F(SceneFlight, TheReleaseSendsTheBallStraightAtTheMarker3SecondsLater) {
  const engine::Vec3 from = ball->transform().position();
  const engine::Vec3 target = gm->marker->transform().position();
  gm->ballSpeedSlider->SetFillAmount(0.5f);
  Obj("BowlButton").GetComponent<engine::Button>()->Press();
  const double released = rt.time().time;
  while (rt.time().time - released < 3 - 1.5 * engine::kFixedFrame) {
    rt.Step(engine::kFixedFrame);
    ASSERT_FALSE(ball->IsBallThrown());
    ASSERT_LT(engine::Distance(ball->transform().position(), from), 1e-5f) << "in the hand";
  }
  rt.Step(engine::kFixedFrame);
  ASSERT_NEAR(rt.time().time - released, 3, 1e-4);
  ASSERT_TRUE(ball->IsBallThrown()) << "leaves on the frame of 3 s";
  EXPECT_TRUE(ball->ballMesh->enabled);
  // Impulse over the ball's mass.
  EXPECT_NEAR(ball->rb->velocity().Length(), ball->ballSpeed / ball->rb->mass, 0.01f);

  const engine::Vec3 line = (target - from).Normalized();
  while (!ball->firstBounce && ball->transform().position().z < 25) {
    rt.Step(rt.time().fixedDeltaTime);
    if (ball->firstBounce) break;
    const engine::Vec3 d = ball->transform().position() - from;
    const engine::Vec3 off = d - line * engine::Dot(d, line);
    ASSERT_LT(off.Length(), 1e-3f) << "a straight line, no gravity";
  }
  ASSERT_TRUE(ball->firstBounce);
  EXPECT_NEAR(ball->transform().position().z, target.z, 0.5f) << "pitches at the marker";
  EXPECT_TRUE(ball->rb->useGravity());
}

// Aimed at the marker's start from either side, at the slowest and fastest
// release: it comes up to the top of the stumps, and spin turns it visibly,
// leg spin to +x and off spin to -x, less when faster, yet within a bat's
// reach of the stumps.
TEST_F(SceneFlight, PitchesUpToStumpHeightAndSpinTurnsNearTheStumps) {
  for (bool left : {false, true}) {
    for (int speed : {gm->minInGameBallSpeed, gm->maxInGameBallSpeed}) {
      SCOPED_TRACE(testing::Message() << (left ? "left" : "right") << " speed " << speed);
      float x[3];
      for (int type = 0; type < 3; ++type) {
        ball->ResetBall();
        ball->SwitchSide(left);
        rt.RunFrames(1);
        ball->ballSpeed = static_cast<float>(speed);
        ball->ballType = type;
        ball->ThrowBall();
        const engine::Vec3 p = AtStriker();
        EXPECT_TRUE(ball->firstBounce) << type;
        EXPECT_GT(p.y, kStumpHeight - 0.1f) << type;
        EXPECT_LT(p.y, kStumpHeight + 0.3f) << type;
        EXPECT_LT(std::fabs(p.x), 0.7f) << type;
        x[type] = p.x;
      }
      // The straight ball keeps the line from the release point through the marker.
      const engine::Vec3 from = ball->startPosition;
      const engine::Vec3 to = gm->marker->transform().position();
      const float onLine = from.x + (to.x - from.x) * (kStrikerZ - from.z) / (to.z - from.z);
      EXPECT_NEAR(x[0], onLine, 0.05f);
      EXPECT_GT(x[1] - x[0], 0.1f) << "leg spin";
      EXPECT_LT(x[2] - x[0], -0.1f) << "off spin";
    }
  }
}

}  // namespace
}  // namespace match_test
