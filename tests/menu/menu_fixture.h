// The real menu scene, loaded headless, driven by taps on its controls. The
// match scene is a small stand-in written for the test: the menu only has to
// reach it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui/screen_rect.h"
#include "engine/ui/text.h"
#include "menu/main_menu.h"
#include "menu/menu_components.h"
#include "presentation/presentation_components.h"
#include "toss_seed.h"

namespace menu_test {

using test_support::SeedForToss;

class MenuTest : public ::testing::Test {
 public:
  MenuTest()
      : dir_(std::filesystem::temp_directory_path() / ("owc_menu_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir_);
    std::ofstream(dir_ / "Cricket.toml")
        << "[[object]]\nname = \"MatchStandIn\"\n[[object]]\nname = \"Home\"\n"
           "[object.MiniGameIndex]\n";
    RegisterMenuComponents(rt.registry());
    RegisterPresentationComponents(rt.registry());  // the frame-rate read-out
    rt.scenes().Register("MainMenu", 0, "scenes/MainMenu.toml");
    rt.scenes().Register("Cricket", 1, (dir_ / "Cricket.toml").string());
  }
  ~MenuTest() override { std::filesystem::remove_all(dir_); }

  void SetUp() override { LoadMenu(); }

  // The menu scene, after its first frame (its start resets the settings).
  void LoadMenu() {
    engine::LoadResult r = rt.scenes().LoadNow("MainMenu");
    ASSERT_TRUE(r) << r.error;
    rt.Step(engine::kFixedFrame);
    menu = rt.scene().FindObjectOfType<MainMenu>();
    ASSERT_NE(menu, nullptr);
  }

  engine::GameObject& Obj(const char* name) {
    engine::GameObject* o = rt.scene().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  bool Shown(const char* name) { return Obj(name).activeInHierarchy(); }
  std::string TextOf(const char* name) { return Obj(name).GetComponent<engine::Text>()->text; }

  // A finger down and up again on the control's centre, a frame each.
  void Tap(const char* name) {
    ASSERT_TRUE(Shown(name)) << name << " is not on screen";
    engine::Vec2 at = engine::ScreenCenter(Obj(name));
    rt.input().TouchDown(0, at);
    rt.Step(engine::kFixedFrame);
    rt.input().TouchUp(0, at);
    rt.Step(engine::kFixedFrame);
  }
  void TapTimes(const char* name, int times) {
    for (int i = 0; i < times; ++i) Tap(name);
  }

  // Runs frames until `done` holds or `limit` seconds have passed; the time it held.
  double RunUntil(const std::function<bool()>& done, float limit) {
    double end = rt.time().time + limit;
    while (!done() && rt.time().time < end) rt.Step(engine::kFixedFrame);
    EXPECT_TRUE(done()) << "not reached within " << limit << " s";
    return rt.time().time;
  }

  int Count(const std::string& name, const std::string& category) {
    const auto& events = rt.services().analytics.events();
    return static_cast<int>(
        std::count(events.begin(), events.end(), engine::AnalyticsEvent{name, category}));
  }
  const engine::AnalyticsEvent& LastEvent() { return rt.services().analytics.events().back(); }

  bool InMatch() { return rt.scene().name() == "Cricket"; }

  // From the main panel to the toss (or the mode's start panel).
  void ToSidePanel(const char* modeButton) {
    Tap(modeButton);
    Tap("PlayButton");
    Tap("StartMatchButton");
  }

  engine::Runtime rt;
  MainMenu* menu = nullptr;

 private:
  std::filesystem::path dir_;
};

}  // namespace menu_test
