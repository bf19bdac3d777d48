// The running batsmen's turns about the vertical axis. A turn keeps the figure's tilt, as
// SetEulerAngles({pitch, heading, roll}) of its own Euler angles does; the runners are turned
// every frame, mostly to the heading they already face, and each turn is two trips through
// trigonometry. The last few turns are remembered by their exact input, so a repeated one
// costs a comparison and gives the same bits.
#pragma once

#include <array>

#include "engine/math.h"

struct HeadingTurns {
  engine::Quat Turn(engine::Quat from, float heading);

 private:
  struct Entry {
    engine::Quat from, to;
    float heading = 0;
    bool used = false;
  };
  std::array<Entry, 4> entries_{};
  size_t next_ = 0;
};
