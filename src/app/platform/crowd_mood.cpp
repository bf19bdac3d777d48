/*
 * Turns animator flags and a cheer timer into a crowd level that slides between murmur and roar.
 */
#include "app/platform/crowd_mood.h"

#include "engine/animator.h"
#include "engine/math.h"
#include "engine/scene.h"

namespace app {

namespace {
constexpr const char* kCelebrationFlags[] = {"four", "six", "out"};
}

bool CrowdCelebrates(const engine::Scene& scene) {
  for (const engine::Animator* a : scene.FindObjectsOfType<engine::Animator>()) {
    for (const char* flag : kCelebrationFlags) {
      if (a->GetBool(flag)) return true;
    }
  }
  return false;
}

float CrowdMood::Update(float dt, bool celebrating) {
  // Tested before the timer is reduced, so a frame longer than the remaining cheer still counts as
  // roaring.
  bool roaring = celebrating || cheerLeft_ > 0;
  cheerLeft_ = cheerLeft_ > dt ? cheerLeft_ - dt : 0;
  float span = kRoar - kMurmur;
  float rate = roaring ? span / kRiseSeconds : span / kFallSeconds;
  level_ = engine::MoveTowards(level_, roaring ? kRoar : kMurmur, rate * dt);
  return level_;
}

}  // namespace app
