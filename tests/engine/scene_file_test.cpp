// Scenes built from TOML: fields by name, labelled groups, references, and
// clear refusals of broken files.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <utility>

#include "engine/object.h"
#include "engine/registry.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"

namespace {

// A component with a field of each kind the tests load: numbers, flag, text, vector, object
// references, a list of them and a material. pressed and lastArg are not listed in Fields; they
// only record calls made through an action.
struct Settings : engine::Behaviour {
  // The name that scene text uses, both for the table [object.Settings] and in actions such as
  // Manager/Settings.Press.
  static constexpr const char* kComponentName = "Settings";
  float speed = 0;
  int count = 0;
  bool flag = false;
  std::string caption;
  engine::Vec3 offset;
  engine::GameObject* target = nullptr;
  std::vector<engine::GameObject*> crowd;
  float groupedValue = 0;
  engine::Material kit;
  int pressed = 0;
  int lastArg = 0;

  static void Fields(engine::FieldSet<Settings>& f) {
    f("speed", &Settings::speed)("count", &Settings::count)("flag", &Settings::flag);
    f("caption", &Settings::caption)("offset", &Settings::offset)("target", &Settings::target);
    f("crowd", &Settings::crowd)("kit", &Settings::kit);
    // Fields listed after this belong to the labelled group, so groupedValue is read from the
    // table [object.Settings."Ball Speed"] and refused directly under [object.Settings].
    f.Section("Ball Speed");
    f("groupedValue", &Settings::groupedValue);
  }
  void Press() { ++pressed; }
  void Choose(int v) { lastArg = v; }
  // Lists what an action may call by name. Choose takes an int, so an action has to give its
  // argument in brackets.
  static void Methods(engine::MethodSet<Settings>& m) {
    m("Press", &Settings::Press)("Choose", &Settings::Choose);
  }
};

// Holds an action and a reference to another object's component, which the file gives by the name
// of the object alone.
struct Caller : engine::Behaviour {
  static constexpr const char* kComponentName = "Caller";
  engine::Action onClick;
  Settings* settings = nullptr;
  static void Fields(engine::FieldSet<Caller>& f) {
    f("onClick", &Caller::onClick)("settings", &Caller::settings);
  }
};

class SceneFile : public ::testing::Test {
 protected:
  // Both components must be registered before a load, since a table with an unknown component name
  // is refused.
  SceneFile() {
    rt.registry().Register<Settings>();
    rt.registry().Register<Caller>();
  }
  // Ends the build only after a successful load; a refused file leaves the result for the caller
  // to examine.
  engine::LoadResult Load(const std::string& text) {
    engine::LoadResult r = engine::BuildSceneFromText(rt.scene(), text, "test.toml", rt.registry());
    if (r) rt.scene().EndBuild();
    return r;
  }
  engine::Runtime rt;
};

// Parents must stand earlier in the file than their children, so Field comes before Fan1. The
// action lists three calls: one without an argument, one with a number and one on the object
// itself instead of a component.
const char* kGood = R"toml(
[[material]]
name = "Blue"
color = "#0000ff"

[[object]]
name = "Field"
[[object]]
name = "Fan1"
tag = "Crowd"
parent = "Field"
position = [1, 2, 3]
rotation = [0, 90, 0]
[[object]]
name = "Fan2"
active = false
[[object]]
name = "Manager"
  [object.Settings]
  speed = 2.5
  count = 3
  flag = true
  caption = "Overs: 0.1"
  offset = [0, 9.15, 8.21]
  target = "Fan1"
  crowd = ["Fan1", "Fan2"]
  kit = "Blue"
  [object.Settings."Ball Speed"]
  groupedValue = 132.5
[[object]]
name = "Button"
  [object.Caller]
  settings = "Manager"
  onClick = ["Manager/Settings.Press", "Manager/Settings.Choose(4)", "Fan1/GameObject.SetActive(false)"]
)toml";

TEST_F(SceneFile, ConfiguresObjectsFieldsGroupsAndReferences) {
  ASSERT_TRUE(Load(kGood)) << Load(kGood).error;
  engine::Scene& s = rt.scene();
  auto* fan1 = s.Find("Fan1");
  ASSERT_NE(fan1, nullptr);
  EXPECT_EQ(fan1->tag(), "Crowd");
  EXPECT_EQ(fan1->transform().parent(), &s.Find("Field")->transform());
  // Find also returns inactive objects, which this line and the crowd check below depend on.
  EXPECT_FALSE(s.Find("Fan2")->activeSelf());
  auto* st = s.Find("Manager")->GetComponent<Settings>();
  ASSERT_NE(st, nullptr);
  EXPECT_FLOAT_EQ(st->speed, 2.5f);
  EXPECT_EQ(st->count, 3);
  EXPECT_TRUE(st->flag);
  EXPECT_EQ(st->caption, "Overs: 0.1");
  EXPECT_EQ(st->offset, (engine::Vec3{0, 9.15f, 8.21f}));
  EXPECT_EQ(st->target, fan1);
  ASSERT_EQ(st->crowd.size(), 2u);
  EXPECT_EQ(st->crowd[1], s.Find("Fan2"));
  // The file names the material, and the field ends up with its values: #0000ff becomes blue 1
  // with full alpha.
  EXPECT_EQ(st->kit.color, (engine::Color{0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(st->groupedValue, 132.5f);

  auto* caller = s.Find("Button")->GetComponent<Caller>();
  EXPECT_EQ(caller->settings, st);
  // One call runs all three entries: Press raises pressed to 1, Choose stores 4, and SetActive
  // hides Fan1, which was active until now.
  caller->onClick.Invoke();
  EXPECT_EQ(st->pressed, 1);
  EXPECT_EQ(st->lastArg, 4);
  EXPECT_FALSE(fan1->activeSelf());
}

// Each broken file is refused, and the message names the key and what was wrong.
TEST_F(SceneFile, BrokenFilesNameTheKey) {
  // A broken text and the pieces its error message must contain. Checking pieces leaves the rest
  // of the wording free to change.
  struct Case {
    const char* text;
    std::vector<const char*> mentions;
  } cases[] = {
      {"[[object]\nname = 'x'", {"test.toml", "line 1"}},
      {"[[object]]\ntag = 'x'", {"needs a name"}},
      {"[[object]]\nname = 'a'\n[object.Settings]\nspeed = 'fast'",
       {"Settings.speed", "expected a number", "got a string", "line 4"}},
      {"[[object]]\nname = 'a'\n[object.Settings]\nsped = 1", {"has no field 'sped'"}},
      {"[[object]]\nname = 'a'\n[object.Setings]\nspeed = 1", {"Setings", "component class"}},
      {"[[object]]\nname = 'a'\n[object.Settings]\ntarget = 'Nobody'",
       {"Settings.target", "no object named 'Nobody'"}},
      {"[[object]]\nname = 'a'\n[object.Settings]\ngroupedValue = 1",
       {"groupedValue", "\"Ball Speed\""}},
      {"[[object]]\nname = 'a'\n[object.Settings]\noffset = [1, 2]",
       {"offset", "array of 3 numbers"}},
      {"[[object]]\nname = 'a'\n[object.Settings]\ncount = 2.5", {"count", "whole number"}},
      {"[[object]]\nname = 'a'\nparent = 'b'\n[[object]]\nname = 'b'", {"parent", "earlier"}},
      {"[[object]]\nname = 'a'\n[[object]]\nname = 'b'\n[object.Caller]\nonClick = "
       "['a/Settings.Press']",
       {"onClick", "has no Settings"}},
      {"[[object]]\nname = 'a'\n[object.Settings]\n[[object]]\nname = 'b'\n[object.Caller]\n"
       "onClick = ['a/Settings.Jump']",
       {"no operation 'Jump'"}},
      {"[[object]]\nname = 'a'\n[object.Settings]\n[[object]]\nname = 'b'\n[object.Caller]\n"
       "onClick = ['a/Settings.Choose']",
       {"needs an argument"}},
      {"objects = 3", {"unknown top-level key"}},
      // Found by the fuzzer: such characters outside strings upset the parser itself.
      {"[[object]]\nname = 'a'\n\xd0\xac = 1", {"line 3", "ASCII"}},
  };
  for (const Case& c : cases) {
    // A new runtime for each case, so objects left by a half-built scene can't satisfy a reference
    // in the next one.
    engine::Runtime fresh;
    fresh.registry().Register<Settings>();
    fresh.registry().Register<Caller>();
    engine::LoadResult r =
        engine::BuildSceneFromText(fresh.scene(), c.text, "test.toml", fresh.registry());
    EXPECT_FALSE(r) << c.text;
    for (const char* m : c.mentions) {
      // Streams the whole error and the text, since many cases share this one check.
      EXPECT_NE(r.error.find(m), std::string::npos)
          << "error '" << r.error << "' lacks '" << m << "' for:\n"
          << c.text;
    }
  }
}

TEST_F(SceneFile, TextOutsideAsciiIsFineInsideStringsAndComments) {
  // The counterpart of the last broken case above: the bytes of that non-ASCII letter are accepted
  // in a quoted value and come back unchanged.
  const char* text =
      "# Spielfeld \xc3\x9c\n[[object]]\nname = \"Caf\xc3\xa9\"\n[object.Settings]\n"
      "caption = '\xd0\xac \xe2\x82\xac'\n";
  ASSERT_TRUE(Load(text)) << Load(text).error;
  EXPECT_EQ(rt.scene().Find("Caf\xc3\xa9")->GetComponent<Settings>()->caption,
            "\xd0\xac \xe2\x82\xac");
}

// A file loaded again is built from what it holds now: edited, broken, mended.
TEST_F(SceneFile, AFileLoadedAgainIsReadAgain) {
  const std::string path = ::testing::TempDir() + "/owc_scene_again.toml";
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the next build reads it. Opening with trunc replaces the old content.
  auto write = [&](const char* text) { std::ofstream(path, std::ios::trunc) << text; };
  // Builds into a new scene each time, so objects of an earlier load can't be mistaken for those
  // just read. The scene is handed back with the result to be searched.
  auto build = [&] {
    auto scene = std::make_unique<engine::Scene>(rt, "Again", 7);
    engine::LoadResult r = engine::BuildSceneFromFile(*scene, path, rt.registry());
    return std::make_pair(std::move(scene), r);
  };
  write("[[object]]\nname = \"Ball\"\n");
  auto [first, r1] = build();
  ASSERT_TRUE(r1) << r1.error;
  EXPECT_NE(first->Find("Ball"), nullptr);
  // Ball and Bail differ in one letter only, so the file's size can't reveal the edit.
  write("[[object]]\nname = \"Bail\"\n");  // the same length
  auto [second, r2] = build();
  ASSERT_TRUE(r2) << r2.error;
  EXPECT_EQ(second->Find("Ball"), nullptr);
  EXPECT_NE(second->Find("Bail"), nullptr);
  // The first table is valid and the second is not closed; the file as a whole is still refused,
  // and the error names it.
  write("[[object]]\nname = \"Bail\"\n[[object\n");
  auto [third, r3] = build();
  EXPECT_FALSE(r3);
  EXPECT_NE(r3.error.find("owc_scene_again.toml"), std::string::npos) << r3.error;
  // The first text once more, after a failure: neither the refusal nor the previous content may
  // linger.
  write("[[object]]\nname = \"Ball\"\n");
  auto [fourth, r4] = build();
  ASSERT_TRUE(r4) << r4.error;
  EXPECT_NE(fourth->Find("Ball"), nullptr);
  std::remove(path.c_str());
}

// A file that can't be opened comes back as a failed result whose message holds the path.
TEST_F(SceneFile, MissingFileIsRefused) {
  engine::LoadResult r =
      engine::BuildSceneFromFile(rt.scene(), "/nonexistent/x.toml", rt.registry());
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("/nonexistent/x.toml"), std::string::npos);
}

}  // namespace
