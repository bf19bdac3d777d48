// Loading and reloading scenes: instance state starts afresh, class-wide
// values live on, and a refused file leaves the running scene alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

// Probe component for the reload tests. Its static members belong to the class and outlive any
// scene, while perLoad and configured belong to one instance. Only configured is listed in Fields,
// so a scene file can set it; perLoad changes only through test code.
struct Keeper : engine::Behaviour {
  static constexpr const char* kComponentName = "Keeper";
  static inline int classWide = 0;
  // Set by the Awake that ran last, which lets a test reach the component without searching the
  // scene.
  static inline Keeper* instance = nullptr;
  int perLoad = 0;
  int configured = 0;
  static void Fields(engine::FieldSet<Keeper>& f) { f("configured", &Keeper::configured); }
  void Awake() { instance = this; }
};

class Scenes : public ::testing::Test {
 protected:
  // Both files are written before their paths are registered. The process id in the folder name
  // keeps test processes running side by side from overwriting each other's scenes.
  Scenes()
      : dir(std::filesystem::temp_directory_path() / ("owc_scenes_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dir);
    Write("Menu.toml", "[[object]]\nname = 'MenuRoot'\n");
    // In TOML a sub-table belongs to the latest array element, so Keeper lands on Boss and not on
    // Ground.
    Write("Match.toml",
          "[[object]]\nname = 'Ground'\n[[object]]\nname = 'Boss'\n[object.Keeper]\nconfigured = "
          "5\n");
    rt.registry().Register<Keeper>();
    rt.scenes().Register("Menu", 0, (dir / "Menu.toml").string());
    rt.scenes().Register("Match", 1, (dir / "Match.toml").string());
  }
  ~Scenes() override { std::filesystem::remove_all(dir); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
  }
  std::filesystem::path dir;
  engine::Runtime rt;
};

TEST_F(Scenes, ReloadKeepsClassWideValuesAndStartsInstancesAfresh) {
  ASSERT_TRUE(rt.scenes().LoadNow("Match"));
  Keeper* first = Keeper::instance;
  ASSERT_NE(first, nullptr);
  // Neither this 42 nor the 7 below comes from the file, so what is left after the reload shows
  // which state was rebuilt.
  first->perLoad = 42;
  Keeper::classWide = 7;
  // The reload is only requested here; the Step that follows carries it out.
  rt.scenes().ReloadActive();
  rt.Step(engine::kFixedFrame);
  ASSERT_NE(Keeper::instance, nullptr);
  EXPECT_EQ(Keeper::instance->perLoad, 0) << "instance state must not survive a reload";
  EXPECT_EQ(Keeper::instance->configured, 5);
  EXPECT_EQ(Keeper::classWide, 7) << "class-wide values survive";
  // Ground and Boss make 2; had the old pair stayed, there would be 4.
  EXPECT_EQ(rt.scene().objectCount(), 2u) << "the old scene's objects are gone";
}

TEST_F(Scenes, LoadHappensAtTheEndOfTheFrameByNameOrIndex) {
  ASSERT_TRUE(rt.scenes().LoadNow("Menu"));
  EXPECT_TRUE(rt.scenes().LoadScene(1));
  // The request was accepted, yet the old scene runs on until a frame is stepped.
  EXPECT_EQ(rt.scene().name(), "Menu");
  rt.Step(engine::kFixedFrame);
  EXPECT_EQ(rt.scene().name(), "Match");
  EXPECT_EQ(rt.scene().Find("MenuRoot"), nullptr);
  // Only Menu at 0 and Match at 1 are registered, so an unknown name or index is refused at the
  // call itself.
  EXPECT_FALSE(rt.scenes().LoadScene("Nowhere"));
  EXPECT_FALSE(rt.scenes().LoadScene(9));
}

TEST_F(Scenes, AsyncLoadWaitsForActivation) {
  ASSERT_TRUE(rt.scenes().LoadNow("Menu"));
  auto op = rt.scenes().LoadSceneAsync("Match");
  rt.RunFrames(5);
  EXPECT_EQ(rt.scene().name(), "Menu");
  EXPECT_FALSE(op->isDone);
  // Progress is held at 0.9 however many frames pass, until activation is allowed.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  op->allowSceneActivation = true;
  rt.Step(engine::kFixedFrame);
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_EQ(rt.scene().name(), "Match");
}

TEST_F(Scenes, RefusedFileLeavesTheRunningSceneAlone) {
  ASSERT_TRUE(rt.scenes().LoadNow("Menu"));
  // Rewritten after registration, with a string where configured is an int. The new text counts
  // because the file is read at load time, not when it is registered.
  Write("Match.toml", "[[object]]\nname = 'Boss'\n[object.Keeper]\nconfigured = 'five'\n");
  rt.scenes().LoadScene("Match");
  rt.Step(engine::kFixedFrame);
  EXPECT_EQ(rt.scene().name(), "Menu");
  EXPECT_NE(rt.scene().Find("MenuRoot"), nullptr);
  EXPECT_NE(rt.scenes().lastError().find("Keeper.configured"), std::string::npos)
      << rt.scenes().lastError();
}

}  // namespace
