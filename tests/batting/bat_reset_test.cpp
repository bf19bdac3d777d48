// Back to the ready position between balls, and the bat's elevation.
#include "bat_fixture.h"

namespace bat_test {
namespace {

constexpr Vec3 kCrease{-0.3f, 0, 19.4f};
constexpr Vec3 kGuard{-0.05f, 2.1f, 19.6f};  // the bat held up, in world terms

TEST_F(Striker, ResetAfterAStrokeReturnsStrikerAndBatToTheReadyPosition) {
  ballControl->isBallThrown = true;
  ForceSwingDistance(19);
  PutBall({0.8f, 0.4f, 19});
  for (int i = 0; i < 10; ++i) bat->BattingAutomatic();  // across and swung
  ASSERT_TRUE(bat->IsBatSwinged());
  ASSERT_NE(StrikerAt(), kCrease);
  ASSERT_GT(Distance(BatTransform().position(), kGuard), 1) << "the blade went to the ball";

  bat->ResetBat();

  EXPECT_EQ(StrikerAt(), kCrease);
  EXPECT_LT(Distance(BatTransform().position(), kGuard), 1e-4f);
  ExpectSameRotation(BatTransform().rotation(), Quat::Identity());
  EXPECT_FALSE(bat->IsBatSwinged());
  // Ready for the next ball: a new draw, then a new swing.
  MainMenu::difficultyValueToCheck = 0;
  bat->AIBatToHitBallDistance = 5;
  bat->AutomaticAiBatHitTime();
  EXPECT_NE(bat->AIBatToHitBallDistance, 5);
}

TEST_F(Striker, ElevationTiltsTheBatAndTheResetKeepsTheTilt) {
  bat->transform().SetRotation(Quat::Euler(0, 20, 3));
  bat->SetBatElevation(12);
  EXPECT_EQ(bat->batElevation, 12);
  ExpectSameRotation(BatTransform().rotation(), Quat::Euler(12, 20, 3));

  bat->ResetBat();
  ExpectSameRotation(BatTransform().rotation(), Quat::Euler(12, 0, 0));

  // The swing takes the controller's pitch instead, and the reset keeps that.
  PutBall({0, 0.4f, 18});
  bat->HitTheBall(-90);
  bat->ResetBat();
  ExpectSameRotation(BatTransform().rotation(), Quat::Identity());
}

TEST_F(Striker, ResetHidesTheReachMarkerOnlyWhenDebugging) {
  bat->VisualDebug = true;
  PutBall({0, 0.4f, 22});
  bat->HitTheBall(0);
  bat->ResetBat();
  EXPECT_FALSE(Find("ReachMarker").activeSelf());
  EXPECT_TRUE(Find("SwingMarker").activeSelf()) << "the ball's marker stays";

  bat->VisualDebug = false;
  Find("ReachMarker").SetActive(true);
  bat->ResetBat();
  EXPECT_TRUE(Find("ReachMarker").activeSelf());
}

TEST_F(Striker, AimFromAControlAndTheLastAimSurviveTheReset) {
  bat->AssignBattingValueThrowSwipe(-135);
  bat->ResetBat();
  EXPECT_EQ(bat->BattingTimeSwappedPanelValue, -135);
}

}  // namespace
}  // namespace bat_test
