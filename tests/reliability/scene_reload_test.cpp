// Reloading the real match scene again and again, in each of its situations
// and at every moment of its intro, leaves nothing behind: the same objects,
// components, sequences and physics bodies after each reload, and a heap
// that does not grow. (Leaks proper are LeakSanitizer's, in the sanitized run.)
#include <cstdlib>
#include <map>
#include <string>

#include "engine/services.h"
#include "match/cricket_fixture.h"
#include "scene_counts.h"

namespace reliability {
namespace {

using match_test::Role;

const Role kRoles[] = {match_test::kMatchBowling, match_test::kMatchBatting,
                       match_test::kPracticeBatting, match_test::kPracticeBowling};

int ReloadCount() {
  const char* env = std::getenv("OWC_RELOADS");
  return env ? std::max(std::atoi(env), 8) : 1000;
}

class SceneReload : public match_test::CricketScene {
 protected:
  void SetRole(const Role& role) {
    MainMenu::practiceMode = role.practice;
    MainMenu::battingValueToCheck = role.bats;
    MainMenu::modeValueToCheck = role.practice ? 0 : 1;
  }
  // Records the runtime keeps for tests and tools, not the scene's.
  void ClearRecords() {
    rt.log().Clear();
    rt.services().audio.ClearPlays();
    rt.services().analytics.Clear();
  }
};

TEST_F(SceneReload, EveryReloadLeavesTheSameSceneAndAFlatHeap) {
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(kRoles[0]));
  const int reloads = ReloadCount();
  // Per situation: the counts just after the reload, and once its first frame has run.
  std::map<std::string, std::pair<SceneCounts, SceneCounts>> first;
  size_t heapAfterWarmUp = 0;
  const int warmUp = 4 * static_cast<int>(std::size(kRoles));
  for (int i = 0; i < reloads; ++i) {
    const Role& role = kRoles[i % std::size(kRoles)];
    SetRole(role);
    rt.scenes().ReloadActive();
    rt.Step(engine::kFixedFrame);  // the load happens at the end of this frame
    SceneCounts loaded = CountScene(rt);
    rt.Step(engine::kFixedFrame);
    SceneCounts started = CountScene(rt);
    auto [it, isNew] = first.try_emplace(role.name, loaded, started);
    if (!isNew) {
      ASSERT_EQ(loaded, it->second.first) << role.name << ", reload " << i;
      ASSERT_EQ(started, it->second.second) << role.name << ", reload " << i;
    }
    // Leave the next reload to a different moment of the intro and its sequences.
    rt.RunFrames((i * 37) % 240);
    ClearRecords();
    if (i + 1 == warmUp) heapAfterWarmUp = HeapInUse();
  }
  const size_t heapAtEnd = HeapInUse();
  if (heapAfterWarmUp > 0) {
    const double perReload =
        (static_cast<double>(heapAtEnd) - static_cast<double>(heapAfterWarmUp)) /
        (reloads - warmUp);
    RecordProperty("heapBytesPerReload", std::to_string(perReload));
    EXPECT_LT(perReload, 64) << "heap after warm-up " << heapAfterWarmUp << ", at the end "
                             << heapAtEnd;
  }
}

}  // namespace
}  // namespace reliability
