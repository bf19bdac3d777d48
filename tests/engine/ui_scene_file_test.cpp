/*
 * Loads scenes written as TOML text and checks the outcome: components holding the file's values,
 * events bound to methods by name, and errors that say what was refused. The fixture registers its
 * own component type before loading, because the text creates one and names its methods as event
 * targets. Tests of good text share one menu and either drive it with the pointer or read its
 * components back. The refusal tables give each row a new runtime, so a failed build cannot affect
 * the next row.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene_file.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// What the scene's controls call.
struct Score : engine::Behaviour {
  // The name the text uses for this type, both in `[object.Score]` and after the slash in
  // `Score/Score.Add`.
  static constexpr const char* kComponentName = "Score";
  // Event strings find methods through this list; a name absent from it, such as Missing, makes
  // the load fail.
  static void Methods(engine::MethodSet<Score>& m) {
    m("Add", &Score::Add);
    m("Set", &Score::Set);
  }
  void Add() { ++adds; }
  void Set(float v) { last = v; }
  int adds = 0;
  // Starts outside the slider's 0 to 100, so a value that never arrived cannot pass for one that
  // did.
  float last = -1;
};

// The Score object stands last although Close and Speed bind to it, so a target may come later in
// the text than its user. The fillAmount of 1.5 is out of range on purpose, to show the clamp.
constexpr const char* kMenu = R"toml(
[[object]]
name = "Canvas"
[object.Canvas]

[[object]]
name = "Panel"
parent = "Canvas"
[object.RectTransform]
anchorMin = [0, 0]
anchorMax = [1, 1]
size = [0, 0]
[object.Image]
color = "#203040"
fillAmount = 1.5
fillMethod = "Radial"

[[object]]
name = "Close"
parent = "Panel"
[object.RectTransform]
anchor = [1, 1]
pivot = [1, 1]
position = [-10, -10]
size = [120, 60]
[object.Button]
onClick = ["Score/Score.Add", "Panel/GameObject.SetActive(false)"]

[[object]]
name = "Label"
parent = "Close"
[object.Text]
text = "Close ✕"
fontSize = 28
alignment = "MiddleCenter"

[[object]]
name = "Speed"
parent = "Panel"
[object.RectTransform]
position = [0, -100]
size = [400, 40]
[object.Slider]
maxValue = 100
wholeNumbers = true
onValueChanged = ["Score/Score.Set"]

[[object]]
name = "Score"
[object.Score]
)toml";

class SceneFileTest : public UiTest {
 protected:
  // Has to come before Load, which looks up component names in this registry.
  void SetUp() override { rt.registry().Register<Score>(); }

  // The build is closed whether or not it succeeded, and the result goes back to the caller, who
  // must check it.
  engine::LoadResult Load(const std::string& text) {
    engine::LoadResult r = engine::BuildSceneFromText(scene, text, "test.toml", rt.registry());
    scene.EndBuild();
    return r;
  }
};

TEST_F(SceneFileTest, BoundButtonCallsTheComponentAndHidesThePanel) {
  // The second Load is evaluated only if the first fails, to put its error in the message.
  ASSERT_TRUE(Load(kMenu)) << Load(kMenu).error;
  Score* score = scene.Find("Score")->GetComponent<Score>();
  const Vec2 close = Center("Close");
  // Close's top-right corner is 10 in from the screen's corner, at (1270, 710); half of 120 x 60
  // back from it gives the centre.
  EXPECT_EQ(close, (Vec2{1210, 680}));
  Tap(close);
  EXPECT_EQ(score->adds, 1);
  // One click runs both bound calls. Score is not under Panel, so it stays active and can still be
  // read.
  EXPECT_FALSE(scene.Find("Panel")->activeSelf());
  Tap(close);
  EXPECT_EQ(score->adds, 1) << "the hidden button no longer clicks";
}

TEST_F(SceneFileTest, BoundSliderPassesItsValue) {
  ASSERT_TRUE(Load(kMenu));
  // The track is centred at (640, 260) and 400 wide, so it starts at x 440; 100 / 400 of a maximum
  // of 100 is 25.
  Down({540, 260});  // a quarter along the track
  EXPECT_FLOAT_EQ(scene.Find("Score")->GetComponent<Score>()->last, 25);
}

TEST_F(SceneFileTest, FileValuesReachTheComponents) {
  ASSERT_TRUE(Load(kMenu));
  auto* close = scene.Find("Close")->GetComponent<engine::RectTransform>();
  // The single `anchor` key in the text sets both anchorMin and anchorMax.
  EXPECT_EQ(close->anchorMin, (Vec2{1, 1}));
  EXPECT_EQ(close->anchorMax, (Vec2{1, 1}));
  auto* panel = scene.Find("Panel")->GetComponent<engine::Image>();
  EXPECT_FLOAT_EQ(panel->fillAmount(), 1) << "clamped when set";
  EXPECT_EQ(panel->fillMethod, engine::FillMethod::Radial);
  auto* label = scene.Find("Label")->GetComponent<engine::Text>();
  EXPECT_EQ(label->text, "Close ✕");
  EXPECT_EQ(label->alignment, engine::TextAnchor::MiddleCenter);
}

TEST_F(SceneFileTest, BadValuesAreRefusedWithTheField) {
  struct Case {
    const char* component;
    const char* field;
  };
  // In turn: an unknown name, a number where a name belongs, another unknown name, a method that
  // is not listed, and one number where two are needed.
  const Case cases[] = {
      {"Text", "alignment = \"CentreMiddle\""}, {"Text", "alignment = 3"},
      {"Image", "fillMethod = \"Diagonal\""},   {"Button", "onClick = [\"Score/Score.Missing\"]"},
      {"RectTransform", "anchor = [0.5]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    engine::Runtime fresh;
    fresh.registry().Register<Score>();
    // Score is in each text so that the Button row fails for its missing method and not for a
    // missing target object.
    std::string text = std::string("[[object]]\nname = \"Score\"\n[object.Score]\n[object.") +
                       c.component + "]\n" + c.field + "\n";
    engine::LoadResult r =
        engine::BuildSceneFromText(fresh.scene(), text, "bad.toml", fresh.registry());
    EXPECT_FALSE(r);
    // The key is what stands before the first space, such as `alignment`; the error has to mention
    // it.
    std::string key = std::string(c.field).substr(0, std::string(c.field).find(' '));
    EXPECT_NE(r.error.find(key), std::string::npos) << r.error;
  }
}

// A platform that lists its pictures and clips refuses a scene naming others
// (a sprite, a clip, a material's texture), saying where; without lists
// (headless) every name loads.
TEST(AssetNamesTest, UnknownPicturesAndClipsAreRefusedWithFileObjectAndName) {
  // Each kind of asset has three rows: a listed name, an unlisted name, and that same name with no
  // lists set, which loads.
  const struct {
    const char* component;
    const char* field;
    bool listed;
    bool loads;
  } cases[] = {
      {"Image", "sprite = \"pause\"", true, true},
      {"Image", "sprite = \"loft_of\"", true, false},
      {"Image", "sprite = \"loft_of\"", false, true},
      {"AudioSource", "clip = \"click\"", true, true},
      {"AudioSource", "clip = \"button_click\"", true, false},
      {"AudioSource", "clip = \"button_click\"", false, true},
      {"material", "texture = \"circle\"", true, true},
      {"material", "texture = \"crowdd\"", true, false},
      {"material", "texture = \"crowdd\"", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    engine::Runtime fresh;
    if (c.listed) {
      // Sprites and material textures are both looked up in this one list: "pause" serves the
      // first, "circle" the second.
      fresh.assetNames().pictures = std::vector<std::string>{"pause", "circle"};
      fresh.assetNames().clips = std::vector<std::string>{"click", "bounce"};
    }
    // A material is a table of its own, while the other two are components inside an object. Both
    // forms use the name LoftButton, so one check of the error fits all rows.
    std::string text = std::string(c.component) == "material"
                           ? std::string("[[material]]\nname = \"LoftButton\"\n") + c.field + "\n"
                           : std::string("[[object]]\nname = \"LoftButton\"\n[object.") +
                                 c.component + "]\n" + c.field + "\n";
    engine::LoadResult r =
        engine::BuildSceneFromText(fresh.scene(), text, "menu.toml", fresh.registry());
    EXPECT_EQ(bool(r), c.loads) << r.error;
    if (c.loads) continue;
    std::string field = c.field;
    // Cuts out what is between the quotes: `clip = "button_click"` gives button_click.
    size_t open = field.find('"') + 1;
    std::string name = field.substr(open, field.rfind('"') - open);
    for (const std::string& part : {std::string("menu.toml"), std::string("LoftButton"), name})
      EXPECT_NE(r.error.find(part), std::string::npos) << part << " in " << r.error;
  }
}

// Upper and Top mean the same, as do Lower and Bottom. The fraction is measured from the
// bottom-left corner, so the upper left is (0, 1).
TEST(TextAnchorTest, NamesAndPlacement) {
  struct Case {
    const char* name;
    engine::TextAnchor anchor;
    Vec2 fraction;
  };
  const Case cases[] = {
      {"UpperLeft", engine::TextAnchor::UpperLeft, {0, 1}},
      {"TopRight", engine::TextAnchor::UpperRight, {1, 1}},
      {"MiddleCenter", engine::TextAnchor::MiddleCenter, {0.5f, 0.5f}},
      {"LowerCenter", engine::TextAnchor::LowerCenter, {0.5f, 0}},
      {"BottomLeft", engine::TextAnchor::LowerLeft, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::TextAnchor a{};
    ASSERT_TRUE(engine::ParseTextAnchor(c.name, a));
    EXPECT_EQ(a, c.anchor);
    EXPECT_EQ(engine::AnchorFraction(a), c.fraction);
  }
  // Refused here are the empty name, half names, another spelling, lower case, and the horizontal
  // word put first.
  for (const char* bad : {"", "Middle", "Center", "MiddleCentre", "middlecenter", "CenterMiddle"}) {
    engine::TextAnchor a{};
    EXPECT_FALSE(engine::ParseTextAnchor(bad, a)) << bad;
  }
}

}  // namespace
}  // namespace ui_test
