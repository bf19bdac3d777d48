// Plays one match headless: a fresh runtime, the menu and match scenes, the
// bots at the controls and the observer writing it down, 1/60 s a frame.
#pragma once

#include <cstdint>

#include "app/sim/match_record.h"
#include "app/sim/sim_options.h"

namespace sim {

// Deliveries a practice session lasts: practice never ends by itself.
constexpr int kPracticeBalls = 6;

MatchRecord PlayMatch(const SimOptions& options, uint64_t seed);

}  // namespace sim
