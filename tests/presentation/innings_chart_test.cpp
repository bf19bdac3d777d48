#include "presentation/innings_chart.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

ChartBall B(int over, int runs, int offBat, int wickets, std::optional<ShotLine> shot = {}) {
  return {over, runs, offBat, wickets, shot};
}

TEST(InningsChart, OversAddUpTheirBallsAndWickets) {
  // A wide in over 0, a four, nothing in over 1, a wicket and a six in over 2.
  std::vector<ChartBall> balls = {B(0, 1, 0, 0), B(0, 4, 4, 0), B(2, 0, 0, 1), B(2, 6, 6, 0)};
  std::vector<OverBar> bars = OverBars(balls, 0);
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[0].runs, 5);
  EXPECT_EQ(bars[1].runs, 0);
  EXPECT_EQ(bars[2].runs, 6);
  EXPECT_EQ(bars[2].wickets, 1);
  EXPECT_EQ(OverBars(balls, 5).size(), 5u) << "the innings' overs, even those not reached";
  EXPECT_TRUE(OverBars({}, 0).empty());
}

TEST(InningsChart, SpokesForScoringShotsOnly) {
  std::vector<ChartBall> balls = {
      B(0, 4, 4, 0, ShotLine{0, 140}),   // past the rim: on it, straight up
      B(0, 1, 1, 0, ShotLine{90, 35}),   // half way, towards +x: the left
      B(0, 2, 2, 0, ShotLine{-90, 70}),  // on the rim, to the right
      B(0, 0, 0, 0, ShotLine{45, 20}),   // struck for nothing
      B(0, 1, 0, 0),                     // a wide: no shot
  };
  std::vector<WheelSpoke> s = WheelSpokes(balls, 70);
  ASSERT_EQ(s.size(), 3u);
  const engine::Vec2 ends[] = {{0, 1}, {-0.5f, 0}, {1, 0}};
  const int runs[] = {4, 1, 2};
  for (size_t i = 0; i < s.size(); ++i) {
    EXPECT_NEAR(s[i].end.x, ends[i].x, 1e-5f) << i;
    EXPECT_NEAR(s[i].end.y, ends[i].y, 1e-5f) << i;
    EXPECT_EQ(s[i].runs, runs[i]);
  }
}

TEST(InningsChart, EachScoreHasItsColour) {
  EXPECT_NE(RunsColour(1), RunsColour(2));
  EXPECT_NE(RunsColour(2), RunsColour(4));
  EXPECT_NE(RunsColour(4), RunsColour(6));
  EXPECT_EQ(RunsColour(5), RunsColour(4));
  EXPECT_EQ(RunsColour(8), RunsColour(6));
}

}  // namespace
