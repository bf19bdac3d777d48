// A player's own judgement: a skill from 0 (clumsy) to 1 (sharp) and a
// private source of whims. It draws from its own generator, so a bot's
// choices never shift the game's random numbers.
#pragma once

#include <cstdint>

#include "engine/random.h"

namespace bots {

class BotMind {
 public:
  BotMind(uint64_t seed, float skill) : rng_(seed), skill_(skill) {}

  float skill() const { return skill_; }
  // 1 - skill: how far judgement strays.
  float clumsiness() const { return 1 - skill_; }
  bool Chance(float p) { return rng_.Value() < p; }
  float Between(float a, float b) { return rng_.Range(a, b); }
  int Pick(int count) { return rng_.Range(0, count); }
  // A triangular spread in [-width, width], most often near 0.
  float Spread(float width) { return (rng_.Value() - rng_.Value()) * width; }

 private:
  engine::Random rng_;
  float skill_;
};

}  // namespace bots
