#include "engine/random.h"

namespace engine {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t v;
  do {
    v = gen_();
  } while (v >= limit);
  return static_cast<int>(min + static_cast<int64_t>(v % span));
}

float Random::Range(float min, float max) {
  // 2^24 + 1 equally spaced steps so that both ends can come up.
  constexpr uint64_t kSteps = 1u << 24;
  double t = static_cast<double>(gen_() % (kSteps + 1)) / static_cast<double>(kSteps);
  float v = static_cast<float>(min + (static_cast<double>(max) - min) * t);
  if (t >= 1.0) return max;
  return v;
}

}  // namespace engine
