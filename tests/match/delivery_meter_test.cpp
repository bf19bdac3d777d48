// The bowling player's speed meter: sampled every 0.1 s until the release,
// which takes its value as the delivery's speed; above 0.8 in a match it is a
// no-ball. And the speed read-outs.
#include "bowling/speed_meter_sweep.h"
#include "delivery_fixture.h"
#include "engine/format.h"

namespace match_test {
namespace {

class DeliveryMeter : public DeliveryScene {
 protected:
  // The meter stands where the test puts it.
  void StillMeter() { Obj("ballSpeedSlider").GetComponent<SpeedMeterSweep>()->enabled = false; }
  void SetMeter(float f) { gm->ballSpeedSlider->SetFillAmount(f); }
  // Frames until the meter's value is sampled.
  int FramesToSample(float f, int limit = 30) {
    for (int frames = 1; frames <= limit; ++frames) {
      rt.Step(engine::kFixedFrame);
      if (gm->ballSpeedSliderValue == f) return frames;
    }
    return -1;
  }
};

TEST_F(DeliveryMeter, SampledEveryTenthOfASecondUntilTheRelease) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(kPracticeBowling));
  StillMeter();
  SetMeter(0.25f);
  const int first = FramesToSample(0.25f);
  ASSERT_GT(first, 0);
  EXPECT_LE(first, 6);
  // From one sample to the next: 0.1 s.
  SetMeter(0.75f);
  EXPECT_EQ(FramesToSample(0.75f), 6);
  auto inGameAt = [&](float f) {
    return f * (gm->maxInGameBallSpeed - gm->minInGameBallSpeed) + gm->minInGameBallSpeed;
  };
  auto realAt = [&](float f) {
    return f * (gm->maxRealWorldBallSpeed - gm->minRealWorldBallSpeed) + gm->minRealWorldBallSpeed;
  };
  EXPECT_FLOAT_EQ(gm->ingameBallSpeed, inGameAt(0.75f));
  EXPECT_FLOAT_EQ(gm->realWorldBallSpeed, realAt(0.75f));
  EXPECT_EQ(TextOf("ballSpeedText"), engine::FormatNumber(realAt(0.75f), "#"));
  EXPECT_FLOAT_EQ(ball->ballSpeed, inGameAt(0.75f));

  // The release samples at once, and the meter is read no more for this ball.
  rt.RunFrames(2);
  Release(0.4f);
  EXPECT_FLOAT_EQ(gm->ballSpeedSliderValue, 0.4f);
  EXPECT_FLOAT_EQ(ball->ballSpeed, inGameAt(0.4f));
  EXPECT_EQ(TextOf("ballSpeedText"), engine::FormatNumber(realAt(0.4f), "#"));
  SetMeter(0.9f);
  rt.RunSeconds(2.5f);
  EXPECT_FLOAT_EQ(gm->ballSpeedSliderValue, 0.4f);
  EXPECT_FLOAT_EQ(ball->ballSpeed, inGameAt(0.4f)) << "the ball leaves at the released speed";
  EXPECT_EQ(TextOf("ballSpeedText"), engine::FormatNumber(realAt(0.4f), "#"));

  // The reset resumes the sampling for the next ball.
  rt.RunSeconds(gm->nextBallduration - 4 - 2.5f + 0.05f);
  ASSERT_FALSE(GameManager::ThrowButtonPressed);
  SetMeter(0.6f);
  const int resumed = FramesToSample(0.6f);
  EXPECT_GT(resumed, 0);
  EXPECT_LE(resumed, 6);
}

TEST_F(DeliveryMeter, AboveEightTenthsInAMatchIsANoBallThatIsNotCounted) {
  struct Case {
    const Role& role;
    float meter;
    bool noBall;
  } cases[] = {
      {kMatchBowling, 0.8f, false},
      {kMatchBowling, 0.81f, true},
      {kMatchBowling, 1.0f, true},
      {kPracticeBowling, 0.95f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.role.name << " meter " << c.meter);
    ASSERT_NO_FATAL_FAILURE(ReadyToBowl(c.role));
    const int before = gm->BallInOver;
    Release(c.meter);
    EXPECT_EQ(GameManager::NoBall, c.noBall);
    EXPECT_EQ(GameManager::FreeHit, c.noBall);
    EXPECT_EQ(gm->BallInOver, c.noBall ? before : before + 1);
  }
}

TEST_F(DeliveryMeter, TheComputersDeliveryIsNeverANoBall) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(kMatchBatting));
  gm->ballSpeedSliderValue = 0.95f;
  const int counted = gm->BallInOver;
  Release();
  EXPECT_FALSE(GameManager::NoBall);
  EXPECT_FALSE(GameManager::FreeHit);
  EXPECT_EQ(gm->BallInOver, counted) << "counted when it was prepared, not at the release";
}

TEST_F(DeliveryMeter, OverPanelShowsAtTheStartOfAnOverOnly) {
  struct Case {
    const Role& role;
    int ballInOver;
    bool shown;
  } cases[] = {
      {kMatchBowling, 0, true},
      {kMatchBowling, 3, false},
      {kPracticeBowling, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.role.name << " ball " << c.ballInOver);
    ASSERT_NO_FATAL_FAILURE(ReadyToBowl(c.role));
    gm->BallInOver = c.ballInOver;
    Release();
    EXPECT_EQ(Shown("TypeOfOver"), c.shown);
  }
}

TEST_F(DeliveryMeter, SpeedReadOuts) {
  struct Case {
    int minKmh, maxKmh;
    float meter;
    const char* afterRelease;  // the score card's line 3.5 s after the release
    const char* meterText;     // beside the meter, whole km/h
  } cases[] = {
      {110, 150, 0.5625f, "Ball Speed: 132.5km/h", "133"},
      {0, 150, 0, "Ball Speed: km/h", ""},
      {120, 120, 0.3f, "Ball Speed: 120km/h", "120"},
      {115, 161, 0.25f, "Ball Speed: 126.5km/h", "127"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afterRelease);
    ASSERT_NO_FATAL_FAILURE(ReadyToBowl(kPracticeBowling));
    gm->minRealWorldBallSpeed = c.minKmh;
    gm->maxRealWorldBallSpeed = c.maxKmh;
    Release(c.meter);
    EXPECT_EQ(TextOf("ballSpeedText"), c.meterText);
    rt.RunSeconds(3.5f);
    EXPECT_EQ(TextOf("BowlingSpeed"), c.afterRelease);
    EXPECT_TRUE(Shown("SpeedInfo"));
  }
}

}  // namespace
}  // namespace match_test
