// Every component the game registers, alone on an object with none of its
// fields given: the scene is refused at load with the file, the object and
// what is missing, or it plays and has its buttons tapped without a crash.
// A component that dereferences a reference the file left out shows up here.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_rect.h"
#include "match/game_components.h"
#include "match/game_scenes.h"

namespace reliability {
namespace {

void TapButtons(engine::Runtime& rt) {
  std::vector<engine::Vec2> at;
  for (const auto& o : rt.scene().objects()) {
    if (o->activeInHierarchy() && o->GetComponent<engine::Button>())
      at.push_back(engine::ScreenCenter(*o));
  }
  for (engine::Vec2 p : at) {
    rt.input().TouchDown(0, p);
    rt.Step(engine::kFixedFrame);
    rt.input().TouchUp(0, p);
    rt.Step(engine::kFixedFrame);
  }
}

TEST(LoneComponent, IsRefusedForWhatItLacksOrRuns) {
  engine::ComponentRegistry names;
  RegisterGameComponents(names);
  for (const std::string& name : names.Names()) {
    SCOPED_TRACE(name);
    engine::Runtime rt;
    RegisterGameComponents(rt.registry());
    RegisterGameScenes(rt.scenes());
    const std::string text = "[[object]]\nname = \"Lone\"\n  [object." + name + "]\n";
    engine::LoadResult r = engine::BuildSceneFromText(rt.scene(), text, "lone.toml", rt.registry());
    if (!r) {
      EXPECT_NE(r.error.find("lone.toml"), std::string::npos) << r.error;
      EXPECT_NE(r.error.find("'Lone'"), std::string::npos) << r.error;
      continue;
    }
    rt.scene().EndBuild();
    rt.RunSeconds(2);
    TapButtons(rt);
  }
}

}  // namespace
}  // namespace reliability
