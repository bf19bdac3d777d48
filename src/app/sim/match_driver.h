// Plays one match headless: a fresh runtime, the menu and match scenes, the
// bots at the controls and the observer writing it down, 1/60 s a frame.
#pragma once

#include <cstdint>
#include <functional>

#include "app/sim/match_record.h"
#include "app/sim/sim_options.h"

namespace engine {
class Runtime;
}

namespace sim {

// Deliveries a practice session lasts: practice never ends by itself.
constexpr int kPracticeBalls = 6;

// Looks at the game after every frame; true stops the match there (for tests).
using FrameWatcher = std::function<bool(engine::Runtime&)>;

// Called just before and just after each frame the game plays, for benchmarks that weigh
// frames by what is going on.
struct FrameProbe {
  std::function<void(engine::Runtime&)> before, after;
};

MatchRecord PlayMatch(const SimOptions& options, uint64_t seed, const FrameWatcher& watch = {},
                      const FrameProbe& probe = {});

// Whether one of the match's cut-scenes is showing: a person watches rather than taps.
bool CutScenePlaying(engine::Runtime& rt);

}  // namespace sim
