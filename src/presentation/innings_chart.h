// The innings in two pictures, the same on the panels and in the simulator's
// drawing: a wagon wheel (every scoring shot as a spoke from the striker,
// coloured by its runs) and the runs of each over as bars, wickets marked.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math.h"
#include "presentation/ball_tracking.h"

struct ChartBall {
  int over = 0;
  int runs = 0;        // everything the scoreboard added, extras included
  int runsOffBat = 0;  // fours, sixes and runs run
  int wickets = 0;
  std::optional<ShotLine> shot;
};

struct OverBar {
  int runs = 0;
  int wickets = 0;
};

// One bar an over, from the first to the last over any ball counted in, and
// at least `overs` bars.
std::vector<OverBar> OverBars(std::span<const ChartBall> balls, int overs = 0);

// A spoke of the wheel in a unit circle: the striker at the centre, straight
// down the ground up (+y), the ground's +x on the left as it looks from
// behind the striker; shots longer than `rimMetres` end on the rim.
struct WheelSpoke {
  engine::Vec2 end;
  int runs = 0;
};
std::vector<WheelSpoke> WheelSpokes(std::span<const ChartBall> balls, float rimMetres);

// Where the wheel's rim lies from the striker, metres: about the boundary.
constexpr float kWheelRimMetres = 70;

// 1 white, 2 yellow, 3 orange, 4 blue, 6 and more magenta.
engine::Color RunsColour(int runs);
