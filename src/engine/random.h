// The one seedable generator of the game. Same seed, same calls: same match.
#pragma once

#include <cstdint>
#include <random>

#include "engine/math.h"

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }

  // An integer in [min, max): the top is never drawn. min >= max gives min.
  int Range(int min, int max);
  // A real in [min, max], both ends included.
  float Range(float min, float max);
  // A real in [0, 1], both ends included.
  float Value() { return Range(0.0f, 1.0f); }

 private:
  // Own arithmetic on a fixed generator: the standard distributions differ
  // between library versions, which would break byte-for-byte replays.
  std::mt19937_64 gen_;
};

}  // namespace engine
