// The benchmarks weigh the engine's frames against bare Bullet stepping a copy of
// the scene's bodies from the same states. The copy is only a yardstick while it
// moves as the scene does: these frames have nothing but physics in them, so the
// copy must end each one where the scene's own bodies do.
#include <gtest/gtest.h>

#include <string>

#include "bare_scene.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"

namespace {

const char* kPitch = R"toml(
[[object]]
name = "Ground"
  [object.Collider]
  shape = "plane"
  bounciness = 0.5
  friction = 0.6
  rollingFriction = 0.004
[[object]]
name = "Ball"
position = [0, 1.5, 0]
  [object.Collider]
  shape = "sphere"
  radius = 0.036
  bounciness = 0.5
  rollingFriction = 0.004
  [object.RigidBody]
  mass = 0.156
  continuousCollision = true
  useGravity = false
[[object]]
name = "Stump"
position = [0, 0.3555, 3]
  [object.Collider]
  shape = "box"
  size = [0.035, 0.711, 0.035]
  [object.RigidBody]
  mass = 0.3
  useGravity = false
)toml";

struct Case {
  std::string name;
  engine::Vec3 velocity;
  int gravityOnAt;   // frame at which the game lets gravity pull the ball, -1 never
  int gravityOffAt;  // and takes it away again, -1 never
  bool strikesStump;
};

class BareMirror : public ::testing::TestWithParam<Case> {};

TEST_P(BareMirror, EndsEveryFrameWhereTheScenesBodiesDo) {
  const Case& c = GetParam();
  engine::Runtime rt;
  engine::LoadResult r =
      engine::BuildSceneFromText(rt.scene(), kPitch, "pitch.toml", rt.registry());
  ASSERT_TRUE(r) << r.error;
  rt.scene().EndBuild();
  auto* ball = rt.scene().Find("Ball")->GetComponent<engine::RigidBody>();
  engine::Transform& stump = rt.scene().Find("Stump")->transform();
  const engine::Vec3 stumpAt = stump.position();
  rt.Step(engine::kFixedFrame);  // every body made
  ball->SetVelocity(c.velocity);
  bare::SceneMirror mirror(rt.scene(), rt.scenes().loadCount());
  for (int frame = 0; frame < 150; ++frame) {
    if (frame == c.gravityOnAt) ball->SetUseGravity(true);
    if (frame == c.gravityOffAt) ball->SetUseGravity(false);
    mirror.Mirror();
    mirror.Frame();
    rt.Step(engine::kFixedFrame);
    ASSERT_LE(mirror.Drift(), 0.001f) << "frame " << frame;
  }
  EXPECT_EQ((stump.position() - stumpAt).Length() > 0.01f, c.strikesStump);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, BareMirror,
    ::testing::Values(Case{"Floating", {0, 0, 1}, -1, -1, false},
                      Case{"FallsAndBouncesOnceGravityIsOn", {0, 0, 1}, 10, -1, false},
                      Case{"FloatsAgainWhenGravityGoesOff", {0, 2, 1}, 0, 20, false},
                      Case{"StrikesTheStumpOnItsWayDown", {0, 0, 3.5f}, 0, -1, true}),
    [](const auto& info) { return info.param.name; });

}  // namespace
