// The sensor at the bat: a real contact of the flying ball switches the camera
// to follow, unless the wicket has already fallen.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics_components.h"
#include "scene_fixture.h"

namespace presentation_test {
namespace {

// The tag is set between two raw strings: the first ends with its opening quote and the second
// begins with the closing one. It goes in unescaped, so it must not contain a quote itself.
// Gravity is off to keep the ball level with the sensor. At 20 m/s it covers about 0.33 m a frame,
// more than the sensor's 0.1 m, which is why it needs continuous collision.
std::string SensorScene(const char* ballTag) {
  return std::string(R"toml(
[[object]]
name = "Ball"
tag = ")toml") +
         ballTag + R"toml("
position = [0, 1, 10]
  [object.Collider]
  shape = "sphere"
  radius = 0.036
  bounciness = 0.5
  [object.RigidBody]
  mass = 0.156
  useGravity = false
  continuousCollision = true
[[object]]
name = "BatSensor"
position = [0, 1, 18]
  [object.Collider]
  shape = "box"
  size = [0.6, 1, 0.1]
  bounciness = 0.5
  [object.RigidBody]
  isKinematic = true
  [object.ColliderCamActive]
[[object]]
name = "MainCamera"
  [object.CameraControllerScript]
  ball = "Ball"
  defaultPosition = [0, 5, -10]
  afterBallHitPosition = [2, 1, -4]
  interpolationInterval = 2
  afterHitInterpolationInterval = 1
  xBoundaryValue = 3
)toml";
}

struct SensorCase {
  const char* what;
  const char* tag;
  bool stumpsAlreadyHit;
  // Expected of both the bat-hit flag and the camera's follow flag.
  bool follows;
};

void PrintTo(const SensorCase& c, std::ostream* os) {
  *os << c.what;
}

// SceneWorld supplies Load, Find and Frames, while TestWithParam brings the gtest base class.
class CameraSensor : public ::testing::TestWithParam<SensorCase>, public SceneWorld {};

TEST_P(CameraSensor, BallTouchingTheSensorSwitchesToFollowOnlyBeforeTheWicket) {
  const SensorCase& c = GetParam();
  Load(SensorScene(c.tag));
  // A static flag, so it is written in every case and nothing is left over from the one before.
  BallControllerScript::stumpHitCheck = c.stumpsAlreadyHit;
  auto* body = Find("Ball").GetComponent<engine::RigidBody>();
  body->SetVelocity({0, 0, 20});  // meets the sensor after 0.4 s

  // One second: the contact comes at 0.4 s and the half-second zoom has time to finish, but the
  // one-second follow blend is still under way.
  Frames(60);
  // Without this proof of a contact, the cases that expect no follow would also pass for a ball
  // that missed.
  ASSERT_LT(body->velocity().z, 0) << "the ball bounced off the sensor's body";
  EXPECT_EQ(BallControllerScript::batHitColliderCheck, c.follows);
  EXPECT_EQ(CameraControllerScript::isBallHit, c.follows);
  const engine::Vec3 camera = Find("MainCamera").transform().position();
  if (c.follows) {
    EXPECT_NE(camera, (engine::Vec3{0, 9.15f, 8.21f})) << "on its way to the ball";
  } else {
    EXPECT_EQ(camera, (engine::Vec3{0, 9.15f, 8.21f})) << "still on the zoom viewpoint";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, CameraSensor,
    ::testing::Values(SensorCase{"ball before the wicket", "Ball", false, true},
                      SensorCase{"ball after the stumps were hit", "Ball", true, false},
                      SensorCase{"another body", "Fielder", false, false}));

}  // namespace
}  // namespace presentation_test
