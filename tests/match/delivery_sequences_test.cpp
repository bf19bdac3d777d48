// The timed sequences of a delivery, seen frame by frame after the release:
// the bowler's view at once, the main view at 2.4 s, the ball at 3 s, the
// speed read-out at 3.5 s and the fallback reset; a time scale of 0 holds them.
#include "delivery_fixture.h"

namespace match_test {
namespace {

class DeliverySequences : public DeliveryScene, public ::testing::WithParamInterface<Role> {
 protected:
  std::vector<Probe> SequenceProbes(int resetsBefore) {
    return {
        {"main view back", [this] { return Shown("MainCam") && !Shown("BowlerCam"); }},
        {"ball leaves", [this] { return ball->IsBallThrown(); }},
        {"speed read-out",
         [this] {
           const std::string s = TextOf("BowlingSpeed");
           return Shown("SpeedInfo") && s.size() > 4 && s.ends_with("km/h");
         }},
        {"fallback reset", [this, resetsBefore] { return ReadyCrossFades() > resetsBefore; }},
    };
  }
  double Fallback() const {
    return GetParam().practice ? gm->nextBallduration - 4 : gm->nextBallduration + 1;
  }
};

TEST_P(DeliverySequences, FireAtTheirTimesAfterTheRelease) {
  const Role role = GetParam();
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(role));
  const int resets = ReadyCrossFades();
  Release();
  HoldBallAtRelease();

  // At once: the bowler's view, the run-up and the release panel of the score card.
  EXPECT_TRUE(GameManager::ThrowButtonPressed);
  EXPECT_TRUE(Shown("BowlerCam"));
  EXPECT_FALSE(Shown("MainCam"));
  EXPECT_TRUE(Shown("Bowler"));
  EXPECT_FALSE(Shown("TimeLineStadiumAtStart"));
  EXPECT_TRUE(Shown("TargetInfo"));
  if (role.bats) {
    // The scene's own wiring of the play button.
    EXPECT_FALSE(Shown("playbutton"));
    EXPECT_TRUE(Shown("PlayeSwipe"));
    EXPECT_FALSE(Shown("LoftButton"));
  } else {
    EXPECT_FALSE(Shown("BAllingPanel"));
  }

  std::vector<Probe> probes = SequenceProbes(resets);
  Watch(
      rt, probes, [this] { return SinceRelease(); }, 30);
  ExpectSeenAt(probes[0], 2.4);
  ExpectSeenAt(probes[1], 3);
  ExpectSeenAt(probes[2], 3.5);
  ExpectSeenAt(probes[3], Fallback());

  // The fallback is a full reset: the controls of the role are back.
  EXPECT_FALSE(GameManager::ThrowButtonPressed);
  EXPECT_FALSE(ball->IsBallThrown());
  if (role.bats) {
    EXPECT_TRUE(Shown("playbutton"));
    EXPECT_FALSE(Shown("PlayeSwipe"));
  } else {
    EXPECT_TRUE(Shown("BAllingPanel"));
  }
  rt.RunSeconds(3);
  EXPECT_EQ(ReadyCrossFades(), resets + 1) << "one fallback per delivery";
}

TEST_P(DeliverySequences, APauseHoldsThemAllAndShiftsThemByItsLength) {
  const Role role = GetParam();
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(role));
  const int resets = ReadyCrossFades();
  Release();
  HoldBallAtRelease();
  rt.RunSeconds(1);
  const float pause = 5;
  rt.time().timeScale = 0;
  rt.RunSeconds(pause);
  EXPECT_TRUE(Shown("BowlerCam")) << "still the bowler's view";
  EXPECT_FALSE(ball->IsBallThrown());
  EXPECT_NEAR(SinceRelease(), 1, 1e-4) << "no game time passed";
  rt.time().timeScale = 1;

  std::vector<Probe> probes = SequenceProbes(resets);
  Watch(
      rt, probes, [this] { return SinceReleaseUnscaled(); }, 40);
  ExpectSeenAt(probes[0], 2.4 + pause);
  ExpectSeenAt(probes[1], 3 + pause);
  ExpectSeenAt(probes[2], 3.5 + pause);
  ExpectSeenAt(probes[3], Fallback() + pause);
}

TEST_P(DeliverySequences, StoppedFallbackLeavesTheBallToItsOutcomes) {
  const Role role = GetParam();
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(role));
  const int resets = ReadyCrossFades();
  Release();
  HoldBallAtRelease();
  rt.RunSeconds(1);
  gm->stopSimplePlayCouroutine();
  rt.RunSeconds(Fallback() + 5);
  EXPECT_EQ(ReadyCrossFades(), resets);
  EXPECT_TRUE(GameManager::ThrowButtonPressed);
  EXPECT_TRUE(ball->IsBallThrown()) << "the other sequences ran on";
  EXPECT_TRUE(Shown("MainCam"));
}

using FallbackReset = DeliveryScene;

// A no-ball that nothing else ends (no boundary, no keeper's take, no signal) is credited once
// by the fallback reset.
TEST_F(FallbackReset, CreditsAPendingNoBall) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(kMatchBowling));
  Release(0.95f);
  ASSERT_TRUE(GameManager::NoBall);
  HoldBallAtRelease();
  rt.RunSeconds(gm->nextBallduration + 1.5f);
  EXPECT_FALSE(GameManager::ThrowButtonPressed) << "the fallback has reset the ball";
  EXPECT_EQ(gm->NoBallScore, 1);
  EXPECT_EQ(TextOf("NoBallShowText"), "1");
}

INSTANTIATE_TEST_SUITE_P(Roles, DeliverySequences,
                         ::testing::Values(kPracticeBatting, kPracticeBowling, kMatchBatting,
                                           kMatchBowling),
                         RoleName);

}  // namespace
}  // namespace match_test
