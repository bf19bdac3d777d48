// The batting player's swing check, run every frame while the player bats:
// an armed drag swings as the ball reaches the drawn distance, a late one at
// once, and no drag never swings.
#include "bat_fixture.h"

namespace bat_test {
namespace {

class PlayerSwing : public Striker {
 protected:
  PlayerSwing() { MainMenu::battingValueToCheck = true; }

  // Runs frames until the bat swings or `seconds` pass; true if it swung.
  bool RunUntilSwing(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !bat->IsBatSwinged(); ++i) {
      zBeforeSwing = BallAt().z;
      rt.RunFrames(1);
    }
    return bat->IsBatSwinged();
  }

  float zBeforeSwing = 0;
};

TEST_F(PlayerSwing, ArmedDragSwingsOnTheFirstFrameAtTheDrawnDistance) {
  ForceSwingDistance(19);
  GameManager::isBatPannelSwiped = true;
  bat->BattingTimeSwappedPanelValue = -90;
  PutBall({-0.2f, 0.4f, 15});
  BallBody().SetVelocity({0, 0, 25});

  ASSERT_TRUE(RunUntilSwing(1));

  EXPECT_LT(zBeforeSwing, 19) << "not a frame earlier";
  EXPECT_GE(BallAt().z, 19);
  EXPECT_EQ(BatHitSounds(), 1);
  EXPECT_GT(Horizontal(BallBody().velocity()).x, 0.99f) << "driven to the right";

  // Swung once per ball, whatever follows.
  BallBody().SetVelocity({0, 0, 25});
  PutBall({-0.2f, 0.4f, 19.5f});
  rt.RunFrames(10);
  EXPECT_EQ(BatHitSounds(), 1);
}

TEST_F(PlayerSwing, WithoutADragTheBallPassesUnplayed) {
  ForceSwingDistance(18);
  PutBall({-0.2f, 0.4f, 15});
  BallBody().SetVelocity({0, 0, 25});
  const size_t changes = AnimatorChanges();

  EXPECT_FALSE(RunUntilSwing(1));

  EXPECT_GT(BallAt().z, 30);
  EXPECT_EQ(AnimatorChanges(), changes);
  EXPECT_EQ(BatHitSounds(), 0);
  EXPECT_FALSE(ballControl->IsBallHit());
}

struct LateCase {
  float ballZ;
  bool struck;
};

void PrintTo(const LateCase& c, std::ostream* os) {
  *os << "ball at z " << c.ballZ;
}

class LateDrag : public PlayerSwing, public ::testing::WithParamInterface<LateCase> {};

TEST_P(LateDrag, SwingsOnTheNextFrameWhereverTheBallIs) {
  const LateCase c = GetParam();
  ForceSwingDistance(19);
  PutBall({-0.2f, 0.4f, c.ballZ});
  rt.RunFrames(3);
  ASSERT_FALSE(bat->IsBatSwinged());

  GameManager::isBatPannelSwiped = true;
  rt.RunFrames(1);

  EXPECT_TRUE(bat->IsBatSwinged());
  EXPECT_EQ(ballControl->IsBallHit(), c.struck);
  EXPECT_EQ(BatHitSounds(), c.struck ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(BallZ, LateDrag,
                         ::testing::Values(LateCase{20.2f, true}, LateCase{20.6f, false}));

TEST_F(PlayerSwing, NoSwingCheckWhileTheComputerBats) {
  MainMenu::battingValueToCheck = false;
  ForceSwingDistance(19);
  GameManager::isBatPannelSwiped = true;
  PutBall({-0.2f, 0.4f, 19.5f});

  rt.RunFrames(5);

  EXPECT_FALSE(bat->IsBatSwinged());
  EXPECT_EQ(BatHitSounds(), 0);
}

}  // namespace
}  // namespace bat_test
