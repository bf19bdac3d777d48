// How loud the crowd is. It murmurs while a stadium is on screen and roars
// when something happens: while any shown Animator holds one of the
// umpire's "four", "six" or "out" flags, and for a while after the game
// plays the "cheer" clip.
#pragma once

namespace engine {
class Scene;
}

namespace app {

bool CrowdCelebrates(const engine::Scene& scene);

class CrowdMood {
 public:
  static constexpr float kMurmur = 0.35f, kRoar = 1.0f;
  static constexpr float kRiseSeconds = 0.4f, kFallSeconds = 2.5f, kCheerSeconds = 2.0f;

  void Cheer() { cheerLeft_ = kCheerSeconds; }
  // Moves towards the roar or the murmur over `dt` real seconds; returns the level.
  float Update(float dt, bool celebrating);
  float level() const { return level_; }

 private:
  float level_ = kMurmur;
  float cheerLeft_ = 0;
};

}  // namespace app
