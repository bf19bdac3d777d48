// The bowling speed meter's sweep on the real match scene: a steady to-and-fro
// while the bowler waits, still from the release until the next ball.
#include <cmath>
#include <vector>

#include "bowling/speed_meter_sweep.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "match/cricket_fixture.h"

namespace match_test {
namespace {

class SpeedMeter : public CricketScene {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(kPracticeBowling)); }
  void Start(const Role& role) {
    ASSERT_NO_FATAL_FAILURE(LoadAndStart(role));
    meter = gm->ballSpeedSlider;
    sweep = Obj("ballSpeedSlider").GetComponent<SpeedMeterSweep>();
    ASSERT_NE(sweep, nullptr);
  }
  std::vector<float> Fills(int frames) {
    std::vector<float> out;
    for (int i = 0; i < frames; ++i) {
      rt.Step(engine::kFixedFrame);
      out.push_back(meter->fillAmount());
    }
    return out;
  }

  engine::Image* meter = nullptr;
  SpeedMeterSweep* sweep = nullptr;
};

TEST_F(SpeedMeter, SweepsSteadilyFromEmptyToFullAndBack) {
  const int perPeriod = static_cast<int>(std::lround(sweep->period / engine::kFixedFrame));
  const std::vector<float> f = Fills(2 * perPeriod);
  const float rate = 2 * engine::kFixedFrame / sweep->period;  // fill per frame
  float lo = 1, hi = 0;
  int turns = 0;
  for (size_t i = 1; i < f.size(); ++i) {
    lo = std::min(lo, f[i]);
    hi = std::max(hi, f[i]);
    const float d = f[i] - f[i - 1];
    EXPECT_LE(std::fabs(d), rate + 1e-4f) << "no jumps, frame " << i;
    if (i >= 2 && (d > 0) != (f[i - 1] - f[i - 2] > 0)) ++turns;
  }
  EXPECT_LT(lo, 0.02f);
  EXPECT_GT(hi, 0.98f);
  EXPECT_GE(turns, 3);
  EXPECT_LE(turns, 4) << "one rise and one fall per period";
  // The same point of the cycle one period later.
  for (int i = 0; i < perPeriod; ++i) EXPECT_NEAR(f[i], f[i + perPeriod], 1e-3f);
}

TEST_F(SpeedMeter, HoldsTheReleasedSpeedUntilTheNextBall) {
  rt.RunSeconds(0.5f);
  Obj("BowlButton").GetComponent<engine::Button>()->Press();
  const float held = meter->fillAmount();
  EXPECT_FLOAT_EQ(gm->ballSpeedSliderValue, held) << "the release takes what the meter shows";
  for (float f : Fills(300)) EXPECT_FLOAT_EQ(f, held);
  // The practice ball's fallback reset brings the next ball: the sweep goes on.
  rt.RunSeconds(gm->nextBallduration - 4);
  ASSERT_FALSE(GameManager::ThrowButtonPressed);
  const std::vector<float> after = Fills(10);
  EXPECT_NE(after.front(), after.back());
}

// A bowler who taps as the rising meter passes three quarters bowls fast and legal.
TEST_F(SpeedMeter, CanBeTimedForAFastLegalBall) {
  ASSERT_NO_FATAL_FAILURE(Start(kMatchBowling));
  PlayIntro();
  const float aim = 0.75f;
  float last = meter->fillAmount();
  for (int i = 0; i < 300; ++i) {
    rt.Step(engine::kFixedFrame);
    const float f = meter->fillAmount();
    if (f >= aim && f > last) break;
    last = f;
  }
  Obj("BowlButton").GetComponent<engine::Button>()->Press();
  EXPECT_GE(gm->ballSpeedSliderValue, aim);
  EXPECT_LE(gm->ballSpeedSliderValue, aim + 2 * engine::kFixedFrame / sweep->period + 1e-4f);
  EXPECT_FALSE(GameManager::NoBall);
}

TEST_F(SpeedMeter, StandsStillWhileTheGameIsPaused) {
  rt.RunSeconds(0.3f);
  const float before = meter->fillAmount();
  rt.time().timeScale = 0;
  for (float f : Fills(60)) EXPECT_FLOAT_EQ(f, before);
}

}  // namespace
}  // namespace match_test
