// The computer batsman's step: across to the ball's line at 4 units a second,
// never beyond the crease's limits, and a swing at a random yaw once the ball
// reaches the drawn distance.
#include <algorithm>
#include <string>

#include "bat_fixture.h"

namespace bat_test {
namespace {

constexpr float kStep = 4.0f / 60;  // one frame's move at 4 units a second

class ComputerBatsman : public Striker {
 protected:
  ComputerBatsman() { ballControl->isBallThrown = true; }
};

struct FollowCase {
  const char* what;
  bool thrown;
  float ballZ;
  bool follows;
};

void PrintTo(const FollowCase& c, std::ostream* os) {
  *os << c.what;
}

class Follow : public ComputerBatsman, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(Follow, StepsToTheBallsLineOnlyWhileItComesWithinReach) {
  const FollowCase c = GetParam();
  ballControl->isBallThrown = c.thrown;
  ForceSwingDistance(40);  // no swing in the way
  PutBall({1.5f, 0.4f, c.ballZ});

  float x = StrikerAt().x;
  for (int frame = 0; frame < 40; ++frame) {
    bat->BattingAutomatic();
    const float expected = c.follows ? std::min(x + kStep, 1.0f) : x;
    ASSERT_NEAR(StrikerAt().x, expected, 1e-4f) << "frame " << frame;
    x = StrikerAt().x;
  }
  EXPECT_EQ(StrikerAt().y, 0);
  EXPECT_EQ(StrikerAt().z, 19.4f);
}

INSTANTIATE_TEST_SUITE_P(Ball, Follow,
                         ::testing::Values(FollowCase{"InFlightAtTheStartOfReach", true, 7, true},
                                           FollowCase{"InFlightAtTheEndOfReach", true, 20.5f, true},
                                           FollowCase{"InFlightTooFar", true, 6.9f, false},
                                           FollowCase{"InFlightPastReach", true, 20.6f, false},
                                           FollowCase{"NotDelivered", false, 12, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ComputerBatsman, IsHeldInsideTheCreaseLimitsAlways) {
  ballControl->isBallThrown = false;
  bat->transform().SetPosition({-2.5f, 0, 19.4f});  // as the practice panel may leave it
  bat->BattingAutomatic();
  EXPECT_EQ(StrikerAt().x, -1);
}

TEST_F(ComputerBatsman, SwingsAtTheDrawnDistanceAlongTheBatsRandomYaw) {
  ForceSwingDistance(19);
  PutBall({-0.2f, 0.4f, 18.9f});
  bat->BattingAutomatic();
  ASSERT_FALSE(bat->IsBatSwinged());
  const size_t changes = AnimatorChanges();

  PutBall({-0.2f, 0.4f, 19});
  bat->BattingAutomatic();

  ASSERT_TRUE(bat->IsBatSwinged());
  EXPECT_EQ(BatHitSounds(), 1);
  const Vec3 forward = BatTransform().forward();
  const Vec2 along = Horizontal(BallBody().velocity());
  EXPECT_NEAR(along.x, -Horizontal(forward).x, 1e-4f);
  EXPECT_NEAR(along.y, -Horizontal(forward).y, 1e-4f);
  // Yaws of 360 or more either way would play no shot; these always play one.
  EXPECT_EQ(AnimatorChanges(), changes + 1);

  bat->BattingAutomatic();
  EXPECT_EQ(BatHitSounds(), 1) << "one swing a ball";
}

// The yaw is drawn from -360 to 360 and handed to the shot choice as drawn:
// a bat pointing just short of 180 plays UpLeft only from a yaw below -180,
// and one just past -180 plays DownLeft only from a yaw of 180 or more.
TEST_F(ComputerBatsman, RandomYawsReachBeyondHalfATurnEitherWay) {
  ForceSwingDistance(19);
  bool belowHalfTurn = false, aboveHalfTurn = false;
  for (int ball = 0; ball < 400; ++ball) {
    bat->ResetBat();
    ballControl->isBallThrown = true;
    PutBall({-0.2f, 0.4f, 19});
    bat->BattingAutomatic();
    ASSERT_TRUE(bat->IsBatSwinged());
    const Vec3 f = BatTransform().forward();
    const float pointing = std::atan2(f.x, f.z) * engine::kRad2Deg;
    const std::string& shot = animator->history().back().name;
    belowHalfTurn |= pointing > 157.5f && shot == "UpLeft";
    aboveHalfTurn |= pointing < -157.5f && shot == "DownLeft";
  }
  EXPECT_TRUE(belowHalfTurn);
  EXPECT_TRUE(aboveHalfTurn);
}

// A drawn 20.7 lies past the window's far end: whatever the ball's pace, the
// first frame at or past it is a miss, for either batsman.
struct LateDrawCase {
  bool playerBats;
  float speed;
};

void PrintTo(const LateDrawCase& c, std::ostream* os) {
  *os << (c.playerBats ? "player" : "computer") << " at " << c.speed << " m/s";
}

class LateDraw : public Striker, public ::testing::WithParamInterface<LateDrawCase> {};

TEST_P(LateDraw, AlwaysMisses) {
  const LateDrawCase c = GetParam();
  MainMenu::battingValueToCheck = c.playerBats;
  GameManager::isBatPannelSwiped = true;
  ballControl->isBallThrown = true;
  ForceSwingDistance(20.7f);
  PutBall({-0.2f, 0.4f, 15});
  BallBody().SetVelocity({0, 0, c.speed});
  const size_t changes = AnimatorChanges();

  for (int frame = 0; frame < 120 && !bat->IsBatSwinged(); ++frame) {
    rt.RunFrames(1);
    if (!c.playerBats) bat->BattingAutomatic();  // the frame supervisor's call
  }

  ASSERT_TRUE(bat->IsBatSwinged());
  EXPECT_EQ(AnimatorChanges(), changes + 1) << "the shot is played";
  EXPECT_FALSE(ballControl->IsBallHit());
  EXPECT_EQ(BatHitSounds(), 0);
  EXPECT_EQ(BallBody().velocity(), (Vec3{0, 0, c.speed}));
}

INSTANTIATE_TEST_SUITE_P(Paces, LateDraw,
                         ::testing::Values(LateDrawCase{true, 10}, LateDrawCase{true, 70},
                                           LateDrawCase{false, 10}, LateDrawCase{false, 70}));

}  // namespace
}  // namespace bat_test
