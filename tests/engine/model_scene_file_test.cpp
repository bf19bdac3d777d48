/*
 * Builds scenes from TOML text and checks that the model components come out configured and
 * working. A fixture holds a runtime, loads text into its scene and looks components up by object
 * name. One shared scene text serves both a field-by-field check and a timed run of its camera
 * sequence. Malformed animator tables must be refused with an error naming the field, each tried
 * in a runtime of its own.
 */
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/model_components.h"
#include "engine/object.h"
#include "engine/render_model.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"
#include "engine/sequence_player.h"
#include "engine/services.h"

namespace engine {
namespace {

class ModelSceneFileTest : public ::testing::Test {
 protected:
  // The registry must know the component names before any text that uses them is built.
  ModelSceneFileTest() { RegisterModelComponents(rt.registry()); }

  LoadResult Load(std::string_view text) {
    LoadResult r = BuildSceneFromText(rt.scene(), text, "t.toml", rt.registry());
    // The build is closed only if the text was read without error; otherwise the result goes back
    // with its error for the test to print.
    if (r) rt.scene().EndBuild();
    return r;
  }
  template <class T>
  T& On(const char* object) {
    GameObject* o = rt.scene().Find(object);
    EXPECT_NE(o, nullptr) << object;
    T* c = o ? o->GetComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << object;
    return *c;
  }

  Runtime rt;
};

constexpr const char* kScene = R"(
[[material]]
name = "Red"
color = [1, 0, 0]

[[object]]
name = "Batsman"
  [object.Animator]
  state = "Ready"
  speed = 2.0
  states = ["Ready", ["Cover", 1.0, "Ready"]]
  triggers = [["Hit", "Cover"]]
  bools = [["Running", "Run"]]
  [object.AudioSource]
  clip = "bat_hit"
  volume = 0.25
  loop = true
  playOnAwake = true
  [object.MeshRenderer]
  mesh = "figure"
  materials = ["Red"]
  castShadows = false
  [object.TrailRenderer]
  time = 0.3
  width = 0.02
  color = "#ffffff"

[[object]]
name = "Main Camera"
  [object.Camera]
  fieldOfView = 40
  nearClip = 0.1
  farClip = 500
  depth = 1

[[object]]
name = "Replay Camera"
active = false
  [object.Camera]
  depth = 5

[[object]]
name = "Next Ball"
active = false

[[object]]
name = "Intro"
  [object.SequencePlayer]
  length = 1.5
  endHook = "Next Ball"
  camera = "Main Camera"
  cameraPositions = [[0, 2, -10], [0, 2, 0]]
  cameraRotations = [[10, 0, 0], [10, 0, 0]]
  cameraTimes = [0, 1.5]
)";

// Loads the scene once and then follows each component in turn. The animator part runs frames, so
// the checks after it see a scene that has been playing for over half a second.
TEST_F(ModelSceneFileTest, ConfiguresEachComponent) {
  LoadResult r = Load(kScene);
  ASSERT_TRUE(r) << r.error;

  Animator& anim = On<Animator>("Batsman");
  EXPECT_EQ(anim.currentState(), "Ready");
  EXPECT_EQ(anim.speed, 2);
  ASSERT_NE(anim.FindState("Cover"), nullptr);
  EXPECT_EQ(anim.FindState("Cover")->length, 1);
  EXPECT_EQ(anim.FindState("Cover")->next, "Ready");
  // The trigger is acted on in the next frame, where the table pairs "Hit" with "Cover". That
  // state lasts 1 s, or 0.5 s at speed 2, and then passes to its next state, "Ready"; 0.55 s
  // leaves a margin.
  anim.SetTrigger("Hit");
  rt.RunFrames(1);
  EXPECT_EQ(anim.currentState(), "Cover");
  rt.RunSeconds(0.55f);  // 1 s of state at speed 2
  EXPECT_EQ(anim.currentState(), "Ready");

  AudioSource& audio = On<AudioSource>("Batsman");
  EXPECT_TRUE(audio.isPlaying());  // played on being shown, looping
  ASSERT_FALSE(rt.services().audio.plays().empty());
  EXPECT_EQ(rt.services().audio.plays().front().clip, "bat_hit");
  EXPECT_FLOAT_EQ(rt.services().audio.plays().front().volume, 0.25f);

  MeshRenderer& mesh = On<MeshRenderer>("Batsman");
  EXPECT_EQ(mesh.mesh, "figure");
  ASSERT_EQ(mesh.materials.size(), 1u);
  // The renderer's list holds names, resolved against the [[material]] tables. A colour of three
  // numbers gets an alpha of 1.
  EXPECT_EQ(mesh.material().name, "Red");
  EXPECT_EQ(mesh.material().color, (Color{1, 0, 0, 1}));
  EXPECT_FALSE(mesh.castShadows);

  TrailRenderer& trail = On<TrailRenderer>("Batsman");
  EXPECT_FLOAT_EQ(trail.time, 0.3f);
  EXPECT_FLOAT_EQ(trail.width, 0.02f);
  EXPECT_EQ(trail.color, Color::White());

  Camera& cam = On<Camera>("Main Camera");
  EXPECT_EQ(cam.fieldOfView, 40);
  EXPECT_FLOAT_EQ(cam.nearClip, 0.1f);
  EXPECT_EQ(cam.farClip, 500);
  EXPECT_EQ(MainCamera(rt.scene()), &cam);  // the deeper replay camera is hidden

  SequencePlayer& intro = On<SequencePlayer>("Intro");
  // Object names in the file become pointers, and a hidden object can be named too.
  EXPECT_EQ(intro.endHook, rt.scene().Find("Next Ball"));
  EXPECT_EQ(intro.camera, rt.scene().Find("Main Camera"));
  EXPECT_EQ(intro.cameraTimes, (std::vector<float>{0, 1.5f}));
}

TEST_F(ModelSceneFileTest, SequenceFromTheFilePlaysOnLoad) {
  ASSERT_TRUE(Load(kScene));
  GameObject& camera = *rt.scene().Find("Main Camera");
  GameObject& next = *rt.scene().Find("Next Ball");
  // The camera already stands at the first key, before any frame has run.
  EXPECT_EQ(camera.transform().localPosition(), (Vec3{0, 2, -10}));
  // Half of the 1.5 s length, so z is halfway from -10 to 0.
  rt.RunSeconds(0.75f);
  EXPECT_NEAR(camera.transform().localPosition().z, -5, 1e-3f);
  EXPECT_FALSE(next.activeSelf());
  // 1.75 s in all, past the end, where the hidden endHook object is shown.
  rt.RunSeconds(1);
  EXPECT_TRUE(next.activeSelf());
}

// One bad line of an Animator table: the key, and the TOML source to the right of the equals sign.
struct BadField {
  const char* field;
  const char* value;
};

TEST_F(ModelSceneFileTest, RefusesMalformedAnimatorTables) {
  // A negative length, numbers or an empty string where names belong, a bare string instead of a
  // pair, and a pair with one entry too many.
  for (BadField c : {BadField{"states", "[[\"Cover\", -1]]"}, BadField{"states", "[[1, 2]]"},
                     BadField{"states", "[\"\"]"}, BadField{"triggers", "[\"Hit\"]"},
                     BadField{"triggers", "[[\"Hit\", \"Cover\", \"x\"]]"},
                     BadField{"bools", "[[\"Running\", 3]]"}}) {
    // A new runtime for each case, so that nothing from a refused build can affect the next.
    Runtime fresh;
    RegisterModelComponents(fresh.registry());
    std::string text = std::string("[[object]]\nname = \"A\"\n  [object.Animator]\n  ") + c.field +
                       " = " + c.value + "\n";
    LoadResult r = BuildSceneFromText(fresh.scene(), text, "t.toml", fresh.registry());
    EXPECT_FALSE(r) << c.field << " = " << c.value;
    EXPECT_NE(r.error.find(c.field), std::string::npos) << r.error;
  }
}

// Makes a runtime without the fixture's registration call, so the names must come from the runtime
// itself.
TEST_F(ModelSceneFileTest, EveryRuntimeKnowsTheModelComponents) {
  Runtime plain;
  for (const char* name :
       {"Animator", "AudioSource", "MeshRenderer", "TrailRenderer", "Camera", "SequencePlayer"})
    EXPECT_NE(plain.registry().Find(name), nullptr) << name;
}

}  // namespace
}  // namespace engine
