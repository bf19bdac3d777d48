// A kinematic body teleported by its component: the transform and the body
// land together, and the next step finds nothing left to sweep.
#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"

namespace {

using namespace engine;

constexpr float kBallRadius = 0.036f;
constexpr Vec3 kLaunch{0, 0, -30};
constexpr Vec3 kBladeTo{0, 0.4f, 18 + kBallRadius + 0.02f + 0.0005f};

// Bodies get their kind when they wake, so the scene is built from a file.
const char* kScene = R"toml(
[[object]]
name = "Ball"
position = [0, 0.4, 18]
  [object.Collider]
  shape = "sphere"
  radius = 0.036
  [object.RigidBody]
  mass = 0.156
  useGravity = false
[[object]]
name = "Bat"
position = [0, 1.9, 19.6]
  [object.Collider]
  size = [0.11, 0.56, 0.04]
  [object.RigidBody]
  isKinematic = true
)toml";

TEST(RigidBodyTeleport, LeavesNoSweepForTheNextStep) {
  Runtime rt;
  auto r = BuildSceneFromText(rt.scene(), kScene, "teleport.toml", rt.registry());
  ASSERT_TRUE(r) << r.error;
  rt.scene().EndBuild();
  rt.RunFrames(1);
  GameObject& bat = *rt.scene().Find("Bat");
  RigidBody& ballBody = *rt.scene().Find("Ball")->GetComponent<RigidBody>();
  RigidBody& batBody = *bat.GetComponent<RigidBody>();

  ballBody.SetVelocity(kLaunch);
  const Quat turned = Quat::Euler(0, 180, 0);
  batBody.Teleport(kBladeTo, turned);
  EXPECT_EQ(bat.transform().position(), kBladeTo);
  rt.RunFrames(1);

  EXPECT_LT(Distance(ballBody.velocity(), kLaunch), 1e-3f) << "no sweep left over for the step";
  const physics::BodyId id = bat.GetComponent<Collider>()->body();
  EXPECT_LT(Distance(rt.physics().world().Position(id), kBladeTo), 1e-5f);
  EXPECT_LT(Angle(rt.physics().world().Rotation(id), turned), 0.01f);
}

}  // namespace
