// Seeds that decide the menu's toss, for the tests that need one side of it.
#pragma once

#include <cstdint>

#include "engine/random.h"

namespace test_support {

// The toss is one draw in [0, 100), below 50 for a loss: the first seed whose
// first draw falls on the wanted side, to seed just before the toss.
inline uint64_t SeedForToss(bool lost) {
  for (uint64_t seed = 1;; ++seed) {
    engine::Random r(seed);
    if ((r.Range(0, 100) < 50) == lost) return seed;
  }
}

}  // namespace test_support
