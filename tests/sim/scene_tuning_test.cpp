// Scene values overridden for the simulator: the setting syntax, tuning
// files, the refusals that name what is wrong, and a tuned value reaching the
// match the bots play.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/sim/match_driver.h"
#include "app/sim/scene_tuning.h"
#include "app/sim/sim_options.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "match/game_manager.h"

namespace {

// Follows an override along its whole path. Text is parsed into a setting, TuneScenes applies
// settings to the scenes in the assets folder and returns either an error or the changed texts
// keyed by scene name, SceneFileCopies puts those texts into files, and a match loads them through
// sceneFiles. Errors travel as strings, with "" for success. The tuning tests use the real scenes,
// so the objects and fields named here must exist there.
sim::SceneSetting Setting(const std::string& text) {
  sim::SceneSetting s;
  EXPECT_EQ(sim::ParseSetting(text, s), "") << text;
  s.origin = "--set";
  return s;
}

TEST(SceneTuning, SettingsSplitIntoObjectComponentFieldAndValue) {
  struct Case {
    const char* text;
    const char* object;
    const char* component;
    const char* field;
    const char* value;
  };
  // Spaces at the ends and around '=' are dropped, while those inside an array stay. With no slash
  // the component is empty, because position belongs to the object itself.
  for (const Case& c : {
           Case{"Boundry/Collider.radius=72", "Boundry", "Collider", "radius", "72"},
           Case{" Ball/RigidBody.drag = 0.1 ", "Ball", "RigidBody", "drag", "0.1"},
           Case{"FielderCover.position=[-20, 0, 5]", "FielderCover", "", "position", "[-20, 0, 5]"},
           Case{"GameManager/GameManager.MaxTargetScore=12", "GameManager", "GameManager",
                "MaxTargetScore", "12"},
       }) {
    sim::SceneSetting s = Setting(c.text);
    EXPECT_EQ(s.object, c.object) << c.text;
    EXPECT_EQ(s.component, c.component) << c.text;
    EXPECT_EQ(s.field, c.field) << c.text;
    EXPECT_EQ(s.value, c.value) << c.text;
  }
  // In turn these lack the '=', the object and its dot, the field, the object, the component and
  // the value. Leaving out the component is allowed, but not after a slash.
  for (const char* bad : {"Boundry/Collider.radius", "radius=72", "Boundry/Collider.=3",
                          "/Collider.radius=3", "Boundry/.radius=3", "Boundry/Collider.radius="}) {
    sim::SceneSetting s;
    EXPECT_NE(sim::ParseSetting(bad, s), "") << bad;
  }
}

TEST(SceneTuning, TheTunedSceneCarriesTheValuesAndStillLoads) {
  sim::TunedScenes t = sim::TuneScenes(
      {Setting("Boundry/Collider.radius=71.5"), Setting("FielderCover.position=[-21, 0, 4]"),
       Setting("GameManager/GameManager.MaxTargetScore=17")},
      OWC_ASSETS_DIR);
  ASSERT_EQ(t.error, "");
  ASSERT_EQ(t.texts.size(), 1u);  // only the scene that holds them
  const std::string& text = t.texts.at("Cricket");
  EXPECT_NE(text.find("radius = 71.5"), std::string::npos);
  // The setting was written [-21, 0, 4]; the spaces inside the brackets show that the value is
  // parsed and written out again, not pasted in.
  EXPECT_NE(text.find("position = [ -21, 0, 4 ]"), std::string::npos);
  // A field of a labelled group goes into its group.
  size_t group = text.find("[object.GameManager.RandomTargetValue]");
  ASSERT_NE(group, std::string::npos);
  size_t value = text.find("MaxTargetScore = 17", group);
  // The next '[' opens whatever follows the group's header, so a value before it lies inside the
  // group. A missing value gives npos, which fails the comparison.
  EXPECT_LT(value, text.find('[', group + 1));
}

TEST(SceneTuning, RefusalsNameWhatIsWrong) {
  struct Case {
    const char* setting;
    const char* says;
  };
  for (const Case& c : {
           Case{"Nobody/Collider.radius=3", "no scene has an object named 'Nobody'"},
           Case{"Boundry/Gadget.size=3", "no component class 'Gadget'"},
           Case{"Boundry/RigidBody.mass=3", "object 'Boundry' has no RigidBody"},
           Case{"Boundry/Collider.girth=3", "Collider has no field 'girth'"},
           Case{"Boundry.radius=3", "an object's own settings are"},
           Case{"Boundry/Collider.radius=wide", "radius: expected a number"},
           Case{"FielderCover.position=[1, 2]", "position: expected an array of 3 numbers"},
           Case{"GameManager/GameManager.MaxTargetScore=2.5", "expected a whole number"},
       }) {
    sim::TunedScenes t = sim::TuneScenes({Setting(c.setting)}, OWC_ASSETS_DIR);
    EXPECT_NE(t.error.find(c.says), std::string::npos) << c.setting << ": " << t.error;
    // A refusal must leave no half-tuned scene to play.
    EXPECT_TRUE(t.texts.empty()) << c.setting;
  }
}

// The temporary stream closes at the end of its statement, so the file is complete before its path
// is returned.
std::string WriteFile(const std::string& name, const std::string& text) {
  std::string path = testing::TempDir() + name;
  std::ofstream(path) << text;
  return path;
}

TEST(SceneTuning, TuningFilesAreTablesOfFields) {
  std::string path = WriteFile("tuning_ok.toml",
                               "[\"Boundry/Collider\"]\nradius = 70\n"
                               "[FielderCover]\nposition = [-20, 0, 5]\n");
  std::vector<sim::SceneSetting> got;
  ASSERT_EQ(sim::ReadTuningFile(path, got), "");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].object, "Boundry");
  EXPECT_EQ(got[0].component, "Collider");
  EXPECT_EQ(got[0].field, "radius");
  EXPECT_EQ(got[0].value, "70");
  EXPECT_EQ(got[1].object, "FielderCover");
  EXPECT_EQ(got[1].component, "");
  EXPECT_EQ(got[1].value, "[ -20, 0, 5 ]");
  EXPECT_EQ(sim::TuneScenes(got, OWC_ASSETS_DIR).error, "");

  // The first text has a field outside a table, so no object is named; the second never closes its
  // header.
  for (const char* text : {"radius = 70\n", "[\"Boundry/Collider\"\nradius = 70\n"}) {
    std::vector<sim::SceneSetting> none;
    EXPECT_NE(sim::ReadTuningFile(WriteFile("tuning_bad.toml", text), none), "") << text;
  }
  std::vector<sim::SceneSetting> none;
  EXPECT_NE(
      sim::ReadTuningFile(testing::TempDir() + "no_such_tuning.toml", none).find("cannot open"),
      std::string::npos);
}

TEST(SceneTuning, TheMatchPlaysWithTheTunedValue) {
  sim::TunedScenes t =
      sim::TuneScenes({Setting("GameManager/GameManager.MaxTargetScore=37")}, OWC_ASSETS_DIR);
  ASSERT_EQ(t.error, "");
  // Must outlive the match: the options hold paths to files that go when this object does.
  sim::SceneFileCopies copies(t.texts);
  ASSERT_EQ(copies.error(), "");
  sim::SimOptions o;
  o.mode = 3;
  o.sceneFiles = copies.files();
  // Stays -1 if the match scene is never reached, so the last check fails.
  int seen = -1;
  sim::PlayMatch(o, 1, [&](engine::Runtime& rt) {
    if (rt.scene().name() != "Cricket" || !GameManager::instance) return false;
    seen = GameManager::instance->MaxTargetScore;
    return true;
  });
  EXPECT_EQ(seen, 37);
}

TEST(SceneTuning, TheCopiesGoWithTheirOwner) {
  std::string file;
  {
    sim::SceneFileCopies copies(std::map<std::string, std::string>{{"Cricket", "# tuned\n"}});
    ASSERT_EQ(copies.error(), "");
    file = copies.files().at("Cricket");
    // Proves the file existed; otherwise the check after the block would pass for one never
    // written.
    EXPECT_TRUE(std::ifstream(file).good());
  }
  EXPECT_FALSE(std::ifstream(file).good());
}

}  // namespace
