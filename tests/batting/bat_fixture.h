// A striker at his crease with his bat controller, shots, blade and power
// meter, a ball that can be put anywhere on the pitch, and the bat-hit sound.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "ball/ball_controller.h"
#include "ball/ball_surroundings.h"
#include "batting/bat_controller.h"
#include "batting/bat_swipe_panel.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"
#include "engine/services.h"
#include "match/class_wide_state.h"
#include "match/game_components.h"
#include "match/game_manager.h"
#include "menu/main_menu.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_controller.h"

namespace engine {
// Builds a small running scene around one striker and gives the batting tests handles to steer and
// observe it. The scene text is loaded into a runtime, the controllers are picked up from their
// class-wide instances, and tests then place the ball, fix the swing distance and step frames or
// call the controller directly. Results are read back from the ball's body, the animator's
// history, the audio log and a touch counter on the bat. Class-wide state is cleared before and
// after each test, because it outlives the runtime. The free functions at the end compare shot
// directions and rotations.
inline void PrintTo(const Vec3& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace engine

namespace bat_test {

using engine::Quat;
using engine::Vec2;
using engine::Vec3;

// The scene's layout: the striker at z 19.4, the bat held up in the backlift.
inline const char* kStrikerBall = R"toml(
[[object]]
name = "Marker"
position = [0, 0, 15]
[[object]]
name = "Ball"
tag = "Ball"
position = [0.8, 2.1, 0.5]
scale = [0.072, 0.072, 0.072]
  [object.Collider]
  shape = "sphere"
  radius = 0.5
  [object.RigidBody]
  mass = 0.156
  useGravity = false
  [object.MeshRenderer]
  mesh = "sphere"
  [object.BallControllerScript]
  marker = "Marker"
  ballMesh = "Ball"
  trajectoryHolder = "Dots"
  ballSpeed = 5
)toml";

// Objects refer to each other by name, some before they are declared, so a rename must be made
// everywhere, including in the tests' lookups. The reach ends at 20.5, which puts a swing distance
// of 19 inside it and 20.7 beyond it.
inline const char* kStrikerSurroundings = R"toml(
[[object]]
name = "Dots"
[[object]]
name = "BatHitSound"
  [object.AudioSource]
  clip = "bat_hit"
  playOnAwake = false
[[object]]
name = "AudioManager"
  [object.AudioManagerScript]
  batHitAudioSource = "BatHitSound"
  bounceAudioSource = "BounceSound"
[[object]]
name = "BounceSound"
  [object.AudioSource]
  clip = "bounce"
  playOnAwake = false
[[object]]
name = "BatPowerFill"
  [object.Image]
[[object]]
name = "ReachMarker"
active = false
  [object.MeshRenderer]
  mesh = "box"
[[object]]
name = "SwingMarker"
active = false
  [object.MeshRenderer]
  mesh = "sphere"
[[object]]
name = "Striker"
position = [-0.3, 0, 19.4]
  [object.BatControllerScript]
  BatFillAmountimage = "BatPowerFill"
  Cube = "ReachMarker"
  Cube1 = "SwingMarker"
  BatTrans = "Bat"
  batsman = "Figure"
  ball = "Ball"
  boundaryPointX = 1
  batsmanReachLimitMin = 14.3
  batsmanReachLimitMax = 20.5
  BattingTimeSwappedPanelValue = 0
  AIBatToHitBallDistance = 19
[[object]]
name = "Figure"
parent = "Striker"
  [object.Animator]
  state = "Ready"
  states = ["Ready", ["StraightDrive_01", 1.0, "Ready"], ["Right", 1.0, "Ready"]]
  triggers = [["Right", "Right"]]
  parameters = ["Up", "UpRight", "DownRight", "DownLeft", "Left", "UpLeft"]
  [object.Batsman]
[[object]]
name = "Bat"
parent = "Striker"
position = [0.25, 2.1, 0.2]
scale = [0.11, 0.56, 0.04]
  [object.Collider]
  size = [1, 1, 1]
  [object.RigidBody]
  isKinematic = true
  [object.TouchProbe]
)toml";

// Counts the touches of the ball on its object's body.
struct TouchProbe : engine::Behaviour {
  // Must match the component's table name under Bat in the scene text.
  static constexpr const char* kComponentName = "TouchProbe";
  // The comparison adds 1 for the ball and 0 for anything else; the tag is the one set on the Ball
  // object.
  void OnCollisionEnter(const engine::Collision& c) { touches += c.tag() == "Ball"; }
  int touches = 0;
};

// Not a difficulty: the draws then keep the distance the test gave.
constexpr int kNoDifficulty = 3;

class Striker : public ::testing::Test {
 protected:
  // The order matters: old class-wide state goes first, the component types are registered before
  // the text that names them is built, and the instances are read only after the build has ended
  // and a frame has run. The checks are EXPECT because a fatal assertion returns from its
  // function, which a constructor does not allow.
  Striker() {
    ResetClassWideState();
    RegisterGameComponents(rt.registry());
    rt.registry().Register<TouchProbe>();
    engine::LoadResult r = engine::BuildSceneFromText(
        rt.scene(), ball_test::WithBallSurroundings(kStrikerBall, kStrikerSurroundings),
        "striker.toml", rt.registry());
    EXPECT_TRUE(r) << r.error;
    rt.scene().EndBuild();
    rt.RunFrames(1);
    bat = BatControllerScript::instance;
    ballControl = BallControllerScript::instance;
    animator = Find("Figure").GetComponent<engine::Animator>();
    EXPECT_NE(bat, nullptr);
    EXPECT_NE(ballControl, nullptr);
  }
  // Runs before the members are destroyed, so the runtime and its scene still exist while the
  // state is reset.
  ~Striker() override { ResetClassWideState(); }

  // Gives a usable reference even for a wrong name: the test is marked failed and an empty object
  // of that name stands in.
  engine::GameObject& Find(const char* name) {
    engine::GameObject* o = rt.scene().Find(name);
    if (!o) ADD_FAILURE() << "no object " << name;
    return o ? *o : rt.scene().CreateObject(name);
  }
  engine::RigidBody& BallBody() { return *ballControl->GetComponent<engine::RigidBody>(); }
  Vec3 BallAt() { return Find("Ball").transform().position(); }
  // Stops the ball as well as moving it, so a test that wants it moving sets the velocity
  // afterwards.
  void PutBall(Vec3 p) {
    BallBody().SetVelocity({});
    BallBody().SetPosition(p);
  }
  engine::Transform& BatTransform() { return Find("Bat").transform(); }
  Vec3 StrikerAt() { return bat->transform().position(); }

  // The swing distance of this ball is `distance`, drawn as the next swing check runs.
  void ForceSwingDistance(float distance) {
    // With a real difficulty the next draw would overwrite the distance. This also keeps
    // SetAutomaticBallingSpeed from changing the bat speed.
    MainMenu::difficultyValueToCheck = kNoDifficulty;
    bat->AIBatToHitBallDistance = distance;
  }

  int BatHitSounds() {
    int n = 0;
    // Counts over the whole log, not per ball; bounce sounds have another clip name and are left
    // out.
    for (const engine::AudioPlay& p : rt.services().audio.plays()) n += p.clip == "bat_hit";
    return n;
  }
  int BladeTouches() { return Find("Bat").GetComponent<TouchProbe>()->touches; }
  // The history only grows during a test, so take the size before a swing and expect one more
  // after it.
  size_t AnimatorChanges() { return animator->history().size(); }

  engine::Runtime rt;
  // These three point into the scene owned by rt and must not be used beyond its life.
  BatControllerScript* bat = nullptr;
  BallControllerScript* ballControl = nullptr;
  engine::Animator* animator = nullptr;
};

// The horizontal direction a level bat of yaw `degrees` sends the ball: the
// reverse of its forward (sin, 0, cos).
inline Vec2 ShotDirection(float degrees) {
  // Yaw 0 gives (0, -1), back down the pitch towards lower z, and yaw 90 gives (-1, 0). The second
  // component holds world z.
  const float r = degrees * engine::kDeg2Rad;
  return {-std::sin(r), -std::cos(r)};
}

inline Vec2 Horizontal(Vec3 v) {
  // Height is dropped before normalising, so shots of different speed or lift compare by direction
  // alone.
  return Vec2{v.x, v.z}.Normalized();
}

inline void ExpectSameRotation(Quat a, Quat b) {
  // A quaternion and its negative are the same rotation, hence the absolute value. For unit
  // quaternions the dot is the cosine of half the angle between them, so 1e-4 allows about 1.6
  // degrees.
  const float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-4f);
}

}  // namespace bat_test
