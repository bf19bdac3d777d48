/*
 * Turns scored deliveries into figures ready to draw: totals for each over, and spokes scaled to a
 * unit circle.
 */
#include "presentation/innings_chart.h"

#include <algorithm>
#include <cmath>

namespace {

struct RunsColourRow {
  int runs;
  engine::Color colour;
};
constexpr RunsColourRow kRunsColours[] = {
    {1, {0.92f, 0.92f, 0.92f, 1}}, {2, {1.0f, 0.86f, 0.25f, 1}}, {3, {1.0f, 0.58f, 0.2f, 1}},
    {4, {0.3f, 0.62f, 1.0f, 1}},   {6, {1.0f, 0.3f, 0.72f, 1}},
};

}  // namespace

std::vector<OverBar> OverBars(std::span<const ChartBall> balls, int overs) {
  int count = overs;
  // Overs count from 0, so a ball in over 7 needs 8 bars even when `overs` is 5; this keeps the
  // indexing below in range.
  for (const ChartBall& b : balls) count = std::max(count, b.over + 1);
  std::vector<OverBar> bars(size_t(std::max(count, 0)));
  for (const ChartBall& b : balls) {
    if (b.over < 0) continue;
    bars[size_t(b.over)].runs += b.runs;
    bars[size_t(b.over)].wickets += b.wickets;
  }
  return bars;
}

std::vector<WheelSpoke> WheelSpokes(std::span<const ChartBall> balls, float rimMetres) {
  std::vector<WheelSpoke> spokes;
  for (const ChartBall& b : balls) {
    if (b.runsOffBat <= 0 || !b.shot) continue;
    // With a 70 m rim, a 35 m shot gives 0.5 and a 90 m one is cut to 1.
    float length = rimMetres > 0 ? std::min(b.shot->distance / rimMetres, 1.0f) : 1.0f;
    float a = b.shot->direction * 3.14159265f / 180.0f;
    // Seen from behind the striker, +x of the ground is on the left.
    spokes.push_back({{-std::sin(a) * length, std::cos(a) * length}, b.runsOffBat});
  }
  return spokes;
}

engine::Color RunsColour(int runs) {
  engine::Color c = kRunsColours[0].colour;
  // Rows must stay in ascending order, since the last match wins: 5 takes the colour of 4, and 0
  // keeps the first.
  for (const RunsColourRow& row : kRunsColours)
    if (runs >= row.runs) c = row.colour;
  return c;
}
