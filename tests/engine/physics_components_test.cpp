// Physics through scene objects: bodies from a scene file, events to the
// components of both objects, transforms and bodies kept in step.
#include <gtest/gtest.h>

#include <map>

#include "engine/object.h"
#include "engine/physics_components.h"
#include "engine/registry.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/scene_file.h"

namespace {

// Keeps the tag of the other object for each contact begun and each trigger left, in order, so
// tests can count the events by tag.
struct Listener : engine::Behaviour {
  static constexpr const char* kComponentName = "Listener";
  std::vector<std::string> touched;
  std::vector<std::string> left;
  void OnCollisionEnter(const engine::Collision& c) { touched.push_back(c.tag()); }
  void OnTriggerExit(engine::Collider& other) { left.push_back(other.gameObject().tag()); }
};

// The zone spans x from -1.5 to 1.5, y from 0 to 2 and z from 18 to 22, and the ball starts inside
// its top face. The stump's centre is at half its height, 0.711 / 2 = 0.3555, so it stands on the
// ground; without gravity it stays put until a test wants it to fall.
const char* kPitch = R"toml(
[[object]]
name = "Ground"
tag = "Ground"
  [object.Collider]
  shape = "plane"
  bounciness = 0.5
  friction = 0.6
  rollingFriction = 0.004
  [object.Listener]
[[object]]
name = "WideZone"
tag = "WideBallRange"
position = [0, 1, 20]
  [object.Collider]
  shape = "box"
  size = [3, 2, 4]
  isTrigger = true
[[object]]
name = "Ball"
tag = "Ball"
position = [0, 2, 20]
  [object.Collider]
  shape = "sphere"
  radius = 0.036
  bounciness = 0.5
  rollingFriction = 0.004
  [object.RigidBody]
  mass = 0.156
  continuousCollision = true
  [object.Listener]
[[object]]
name = "Stump"
tag = "Stump"
position = [0, 0.3555, 10]
  [object.Collider]
  shape = "box"
  size = [0.035, 0.711, 0.035]
  [object.RigidBody]
  mass = 0.3
  useGravity = false
  isKinematic = false
  [object.Listener]
)toml";

class PhysicsScene : public ::testing::Test {
 protected:
  PhysicsScene() {
    // Has to precede the build, because the text names Listener.
    rt.registry().Register<Listener>();
    engine::LoadResult r =
        engine::BuildSceneFromText(rt.scene(), kPitch, "pitch.toml", rt.registry());
    // EXPECT rather than ASSERT: a fatal assertion returns from its function, which gtest does not
    // allow in a constructor.
    EXPECT_TRUE(r) << r.error;
    rt.scene().EndBuild();
    // The scene owns both; the pointers hold as long as no test destroys the ball.
    ball = rt.scene().Find("Ball");
    rb = ball->GetComponent<engine::RigidBody>();
  }
  int Count(const std::vector<std::string>& v, const std::string& tag) {
    return static_cast<int>(std::count(v.begin(), v.end(), tag));
  }
  engine::Runtime rt;
  engine::GameObject* ball;
  engine::RigidBody* rb;
};

// Bounces are counted twice, from the flight path and from the contact events, and the two counts
// are compared.
TEST_F(PhysicsScene, BouncesAreOneContactEachOnBothObjectsAndTheBallComesToRest) {
  auto& ballEvents = *ball->GetComponent<Listener>();
  auto& groundEvents = *rt.scene().Find("Ground")->GetComponent<Listener>();
  int bounces = 0;
  float lastY = ball->transform().position().y;
  // The ball is dropped, so it starts out descending. A turn upwards counts as one bounce, and the
  // flag must flip back before another can count.
  bool descending = true;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    rt.Step(engine::kFixedFrame);
    float y = ball->transform().position().y;
    // Moves of less than 0.1 mm a frame are ignored in both directions, so the small motion of a
    // ball at rest is not taken for a bounce.
    if (descending && y > lastY + 1e-4f) {
      ++bounces;
      descending = false;
    } else if (!descending && y < lastY - 1e-4f) {
      descending = true;
    }
    lastY = y;
  }
  EXPECT_GE(bounces, 2);
  // Both objects hear of the same contacts, whichever of them moves.
  EXPECT_EQ(Count(ballEvents.touched, "Ground"), Count(groundEvents.touched, "Ball"));
  // One contact per bounce seen in the flight path, plus the final settling touch at most.
  EXPECT_GE(Count(ballEvents.touched, "Ground"), bounces);
  EXPECT_LE(Count(ballEvents.touched, "Ground"), bounces + 1);
  EXPECT_LT(rb->velocity().Length(), 0.05f) << "rolled to rest";
  size_t before = ballEvents.touched.size();
  rt.RunSeconds(3);
  EXPECT_EQ(ballEvents.touched.size(), before) << "a resting ball is one contact, not many";
}

TEST_F(PhysicsScene, BallLeavingTheTriggerIsReportedOnce) {
  rb->SetUseGravity(false);
  // An impulse is mass times change of speed, so 0.156 kg times 2 gives 2 m/s. From the middle,
  // the edge 1.5 m away is reached after about 0.75 s, well within the 3 s run.
  rb->AddImpulse({0.156f * 2, 0, 0});  // 2 m/s sideways out of a 3 m wide zone
  rt.RunSeconds(3);
  EXPECT_EQ(ball->GetComponent<Listener>()->left, (std::vector<std::string>{"WideBallRange"}));
}

TEST_F(PhysicsScene, FastDeliveryStrikesTheStumpAndItFallsThenStandsAgain) {
  engine::GameObject* stump = rt.scene().Find("Stump");
  auto* stumpBody = stump->GetComponent<engine::RigidBody>();
  engine::Vec3 standing = stump->transform().position();
  rb->SetUseGravity(false);
  // From z = 1 to the stump at z = 10 takes 0.2 s at 45 m/s. In one step of 1/120 s the ball
  // covers 0.375 m, over ten times the stump's 0.035 m depth, so checking positions at the steps
  // alone could miss the hit; the ball's continuousCollision setting is what this test relies on.
  rb->SetPosition({0, 0.3f, 1});
  rb->AddImpulse({0, 0, 0.156f * 45});  // 45 m/s
  // Off in the scene file, and needed here for the struck stump to topple.
  stumpBody->SetUseGravity(true);
  rt.RunSeconds(0.5f);
  EXPECT_EQ(Count(ball->GetComponent<Listener>()->touched, "Stump"), 1);
  EXPECT_EQ(Count(stump->GetComponent<Listener>()->touched, "Ball"), 1);
  EXPECT_LT(rb->velocity().z, 40) << "the ball gave the stump its momentum: no tunnelling";
  rt.RunSeconds(2);
  EXPECT_GT(engine::Angle(stump->transform().rotation(), engine::Quat::Identity()), 30)
      << "the struck stump falls";

  // Stood up again by hand: no velocity, no spin, and it stays there.
  stumpBody->SetVelocity({});
  stumpBody->SetAngularVelocity({});
  stump->transform().SetPositionAndRotation(standing, engine::Quat::Identity());
  // With gravity off again, only leftover motion could shift the stump in the second that follows,
  // so the tight limits below check that velocity and spin were really cleared.
  stumpBody->SetUseGravity(false);
  rt.RunSeconds(1);
  EXPECT_LT(engine::Distance(stump->transform().position(), standing), 1e-3f);
  EXPECT_LT(stumpBody->velocity().Length(), 1e-4f);
}

TEST_F(PhysicsScene, ObjectsMovedByHandCarryTheirBodies) {
  rb->SetUseGravity(false);
  rt.RunFrames(2);
  // Written between frames, so the next frame has to carry the new place into the body instead of
  // putting the body's old place back. The two checks cover both directions.
  ball->transform().SetPosition({5, 1, 5});
  rt.RunFrames(1);
  EXPECT_LT(engine::Distance(rb->position(), {5, 1, 5}), 1e-4f);
  EXPECT_LT(engine::Distance(ball->transform().position(), {5, 1, 5}), 1e-4f);
}

// A copy is a body of its own: moving it, or it falling, leaves the original where it was.
TEST_F(PhysicsScene, ACopiedObjectHasABodyOfItsOwn) {
  // Switched off before copying and on again for the copy alone, so a body shared by the two would
  // make the original fall too.
  rb->SetUseGravity(false);
  engine::GameObject& copy =
      rt.scene().Instantiate(*ball, {3, 2, 20}, engine::Quat::Identity(), nullptr);
  auto* copyBody = copy.GetComponent<engine::RigidBody>();
  ASSERT_NE(copyBody, nullptr);
  EXPECT_NE(copy.GetComponent<engine::Collider>()->body(),
            ball->GetComponent<engine::Collider>()->body());
  copyBody->SetUseGravity(true);
  // Half a second, in which the copy has to fall more than 0.5 m from its height of 2.
  rt.RunFrames(30);
  EXPECT_LT(engine::Distance(ball->transform().position(), {0, 2, 20}), 1e-4f);
  EXPECT_LT(copy.transform().position().y, 1.5f) << "the copy falls";
  EXPECT_NEAR(copy.transform().position().x, 3, 1e-4f);
}

TEST_F(PhysicsScene, PausedTimeStepsNothingAndResumesWhereItStopped) {
  rb->SetUseGravity(false);
  rb->AddImpulse({0, 0, 0.156f * 10});
  rt.RunFrames(30);
  engine::Vec3 at = ball->transform().position();
  int steps = rt.physics().stepCount();
  rt.time().timeScale = 0;
  rt.RunFrames(120);
  // Compared exactly: with no physics step run, the position must not change by even a rounding
  // error.
  EXPECT_EQ(ball->transform().position(), at);
  EXPECT_EQ(rt.physics().stepCount(), steps);
  rt.time().timeScale = 1;
  // Sixty frames are one second, so 10 m at 10 m/s. If the two paused seconds had been saved up,
  // the ball would be far beyond that.
  rt.RunFrames(60);
  EXPECT_NEAR(ball->transform().position().z - at.z, 10, 0.05) << "one more second at 10 m/s";
}

// A cylinder volume's radii come from the scene: `radius` along x, `radiusZ` along z (0 or
// left out: round), both scaled by the wider of the transform's x and z scales.
TEST(ColliderFromScene, ACylinderReadsItsRadiiAndTheWorldHoldsWhatTheyDescribe) {
  // Each pair of points lies 0.1 either side of the surface. In the longer cases they are on
  // different axes, so a round volume fails with either radius: with 60 the inner point was never
  // in, with 80 the outer one has not left. In the scaled case the factor is 2 for both radii, 30
  // to 60 and 40 to 80, although z is scaled by 0.5.
  const struct {
    const char* what;
    const char* fields;
    const char* scale;
    float radius, radiusZ;
    engine::Vec3 inside, outside;  // from the volume's centre
  } cases[] = {
      {"round", "radius = 70", "[1, 1, 1]", 70, 70, {0, 0, 69.9f}, {0, 0, 70.1f}},
      {"radiusZ 0 is round",
       "radius = 70\nradiusZ = 0",
       "[1, 1, 1]",
       70,
       70,
       {69.9f, 0, 0},
       {70.1f, 0, 0}},
      {"longer along z",
       "radius = 60\nradiusZ = 80",
       "[1, 1, 1]",
       60,
       80,
       {0, 0, 79.9f},
       {60.1f, 0, 0}},
      {"longer along x",
       "radius = 80\nradiusZ = 60",
       "[1, 1, 1]",
       80,
       60,
       {79.9f, 0, 0},
       {0, 0, 60.1f}},
      {"scaled", "radius = 30\nradiusZ = 40", "[2, 1, 0.5]", 60, 80, {0, 0, 79.9f}, {60.1f, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A world of its own for each case, so no volume from an earlier one can report an exit.
    engine::Runtime rt;
    std::string text = std::string(R"([[object]]
name = "Boundry"
position = [0, 0, 10]
scale = )") + c.scale + R"(
  [object.Collider]
  shape = "cylinder"
  height = 300
  isTrigger = true
  )" + c.fields + R"(
[[object]]
name = "Ball"
  [object.Collider]
  shape = "sphere"
  [object.RigidBody]
  useGravity = false
)";
    engine::LoadResult r = engine::BuildSceneFromText(rt.scene(), text, "oval.toml", rt.registry());
    ASSERT_TRUE(r) << r.error;
    rt.scene().EndBuild();
    engine::GameObject& boundary = *rt.scene().Find("Boundry");
    const auto& collider = *boundary.GetComponent<engine::Collider>();
    engine::physics::Shape shape =
        engine::ColliderShape(collider, boundary.transform().lossyScale());
    EXPECT_EQ(shape.kind, engine::physics::ShapeKind::Cylinder);
    EXPECT_FLOAT_EQ(shape.radius, c.radius);
    EXPECT_FLOAT_EQ(shape.radiusZ, c.radiusZ);

    // The ball taken from just inside to just outside leaves the volume there, once.
    auto& ball = *rt.scene().Find("Ball")->GetComponent<engine::RigidBody>();
    // The case's points are offsets from the centre, so the object's position is added. The frames
    // run next let the world register the ball as inside; without that there would be no exit to
    // report.
    ball.Teleport(engine::Vec3{0, 0, 10} + c.inside, {});
    rt.RunFrames(2);
    EXPECT_TRUE(rt.physics().world().TriggerExits().empty());
    ball.Teleport(engine::Vec3{0, 0, 10} + c.outside, {});
    // One fixed step is run directly, not a frame, which would hold two, so the exits read next
    // belong to the step in which the ball crossed.
    rt.physics().Step(engine::physics::kFixedStep);
    ASSERT_EQ(rt.physics().world().TriggerExits().size(), 1u);
    EXPECT_EQ(rt.physics().world().TriggerExits()[0].trigger, collider.body());
  }
}

TEST(ColliderFromScene, AnUnknownShapeIsRefusedNamingIt) {
  // Names are matched by case: "Box" is refused here, while "box" is accepted in the second loop.
  for (const char* shape : {"cilinder", "Box", "", "mesh"}) {
    SCOPED_TRACE(shape);
    engine::Runtime rt;
    std::string text =
        std::string("[[object]]\nname = 'Post'\n  [object.Collider]\n  shape = '") + shape + "'\n";
    engine::LoadResult r = engine::BuildSceneFromText(rt.scene(), text, "post.toml", rt.registry());
    ASSERT_FALSE(r);
    // The message must lead an author to the mistake: it names the file, the field and the refused
    // value in quotes.
    EXPECT_NE(r.error.find("post.toml"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("Collider.shape"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(std::string("\"") + shape + "\""), std::string::npos) << r.error;
  }
  // The accepted names, so that a reader refusing every shape could not pass.
  for (const char* shape : {"box", "sphere", "capsule", "cylinder", "plane"}) {
    engine::Runtime rt;
    std::string text =
        std::string("[[object]]\nname = 'Post'\n  [object.Collider]\n  shape = '") + shape + "'\n";
    EXPECT_TRUE(engine::BuildSceneFromText(rt.scene(), text, "post.toml", rt.registry())) << shape;
  }
}

TEST(ColliderFromScene, ABadSecondRadiusIsRefusedNamingIt) {
  const struct {
    const char* what;
    const char* collider;
    // A piece of the message that tells which rule was broken, so a refusal for another reason
    // does not pass.
    const char* says;
  } cases[] = {
      {"negative", "shape = 'cylinder'\nradius = 70\nradiusZ = -5", "more than 0"},
      {"on a box", "shape = 'box'\nradiusZ = 5", "only a cylinder"},
      {"on a sphere", "shape = 'sphere'\nradiusZ = 5", "only a cylinder"},
      {"not a number", "shape = 'cylinder'\nradiusZ = 'wide'", "number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Runtime rt;
    std::string text =
        std::string("[[object]]\nname = 'Boundry'\n  [object.Collider]\n  ") + c.collider + "\n";
    engine::LoadResult r = engine::BuildSceneFromText(rt.scene(), text, "oval.toml", rt.registry());
    ASSERT_FALSE(r);
    EXPECT_NE(r.error.find("oval.toml"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("Collider.radiusZ"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
  }
}

}  // namespace
