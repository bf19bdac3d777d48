// Free flight, gravity, impulses, sleeping, pausing and determinism of the physics world.
#include <gtest/gtest.h>

#include <ostream>

#include <cstring>

#include "engine/physics_fixture.h"

namespace physics_test {
namespace {

// Drives real Bullet worlds in fixed steps and compares what bodies report with hand-computed
// motion or with a second identical run. The early tests build a small world each and check
// velocity and position against simple formulas. The sleeping-ball tests start from a fixture that
// steps until the ball is asleep, then check that one call wakes it. The last group mostly shares
// a scripted scene whose step counter sets the bat's pose, so two scenes advanced by the same
// number of steps must agree bit for bit. Those tests address bodies by creation order, as ids 1
// to 6.
struct ImpulseCase {
  float mass;
  Vec3 impulse;
};
// GoogleTest finds this by argument-dependent lookup and prints the text in failure messages,
// where it would otherwise dump the struct's raw bytes.
void PrintTo(const ImpulseCase& c, std::ostream* os) {
  *os << c.mass << " kg, impulse (" << c.impulse.x << ", " << c.impulse.y << ", " << c.impulse.z
      << ")";
}

class FreeFlight : public ::testing::TestWithParam<ImpulseCase> {};

TEST_P(FreeFlight, ImpulseGivesImpulseOverMassThenAStraightLineAtConstantSpeed) {
  const ImpulseCase& c = GetParam();
  World world;
  BodyDesc desc = Ball({1, 2, 3}, /*gravity=*/false);
  desc.mass = c.mass;
  BodyId body = world.Create(desc);
  world.ApplyImpulse(body, c.impulse);
  // The expected speed is impulse over mass: 2 kg given (0, 3, 4) must move at (0, 1.5, 2), which
  // is 2.5 m/s, and after two seconds be at (1, 5, 7).
  Vec3 v = c.impulse / c.mass;
  EXPECT_NEAR(Distance(world.Velocity(body), v), 0, 1e-5f * v.Length());

  int steps = Seconds(2);
  for (int i = 1; i <= steps; ++i) {
    world.Step(kFixedStep);
    // Computed afresh from the step number, so the reference gathers no rounding error of its own.
    Vec3 expected = Vec3{1, 2, 3} + v * (i * kFixedStep);
    // The tolerance grows with distance from the origin, as float rounding does; the added 1 keeps
    // it from vanishing near the origin.
    ASSERT_NEAR(Distance(world.Position(body), expected), 0, 1e-4f * (1 + expected.Length()))
        << "step " << i;
    ASSERT_NEAR(Distance(world.Velocity(body), v), 0, 1e-5f * v.Length()) << "step " << i;
  }
  // Even the slowest case, about 0.15 m/s, counts as moving and must not be put to sleep.
  EXPECT_FALSE(world.Sleeping(body));
}

INSTANTIATE_TEST_SUITE_P(Impulses, FreeFlight,
                         ::testing::Values(ImpulseCase{kBallMass, {0.156f * 30, 0, 0}},
                                           ImpulseCase{kBallMass, {0.01f, 0.02f, -0.005f}},
                                           ImpulseCase{2.0f, {0, 3, 4}},
                                           ImpulseCase{0.3f, {-1, 0, 0.5f}}));

TEST(Gravity, SwitchedOffHoldsABodyStillAndSwitchedOnMakesItFall) {
  World world;
  BodyId body = world.Create(Ball({0, 10, 0}, /*gravity=*/false));
  EXPECT_FALSE(world.GravityEnabled(body));
  for (int i = 0; i < Seconds(1); ++i) world.Step(kFixedStep);
  // Compared exactly: with gravity off not even a rounding error may creep in.
  EXPECT_EQ(world.Position(body), (Vec3{0, 10, 0}));

  world.SetGravityEnabled(body, true);
  EXPECT_TRUE(world.GravityEnabled(body));
  float t = 1;
  for (int i = 0; i < Seconds(t); ++i) world.Step(kFixedStep);
  EXPECT_NEAR(world.Velocity(body).y, -9.81f * t, 1e-3f);
  // Semi-implicit Euler falls a little further than the exact g t^2 / 2.
  EXPECT_NEAR(world.Position(body).y, 10 - 0.5f * 9.81f * t * t, 0.05f);

  // Switching gravity off stops the acceleration, not the motion. The body keeps its fall of about
  // 9.81 m/s, and the next step must leave it exactly as it was.
  world.SetGravityEnabled(body, false);
  Vec3 v = world.Velocity(body);
  world.Step(kFixedStep);
  EXPECT_EQ(world.Velocity(body), v);
}

TEST(Gravity, FollowsTheWorldsOwnVector) {
  World world({0, 0, -2});
  BodyId body = world.Create(Ball({0, 0, 0}));
  for (int i = 0; i < Seconds(1); ++i) world.Step(kFixedStep);
  EXPECT_NEAR(world.Velocity(body).z, -2, 1e-4f);
  // Exactly zero, so no trace of a downward default is mixed into the world's own vector.
  EXPECT_EQ(world.Velocity(body).y, 0);
}

TEST(Mass, ScalesTheImpulseResponseAndIsZeroForImmovableBodies) {
  World world;
  BodyId body = world.Create(Ball({0, 5, 0}, false));
  // The ball was created with kBallMass, so the impulse must use the new mass: 1 / 0.5 gives 2
  // m/s, where the old 0.156 kg would give about 6.4.
  world.SetMass(body, 0.5f);
  EXPECT_FLOAT_EQ(world.Mass(body), 0.5f);
  world.ApplyImpulse(body, {1, 0, 0});
  EXPECT_NEAR(world.Velocity(body).x, 2, 1e-5f);

  BodyId wall = world.Create(Stump({3, 0, 0}, BodyKind::Static));
  BodyId bat = world.Create(Stump({-3, 0, 0}, BodyKind::Kinematic));
  // Both descriptions carry 0.3 kg from Stump, yet the body's kind wins and the mass reads 0.
  EXPECT_EQ(world.Mass(wall), 0);
  EXPECT_EQ(world.Mass(bat), 0);
  world.ApplyImpulse(wall, {100, 0, 0});
  world.ApplyImpulse(bat, {100, 0, 0});
  world.Step(kFixedStep);
  EXPECT_EQ(world.Velocity(wall), Vec3{});
  EXPECT_EQ(world.Velocity(bat), Vec3{});
}

// A ball dropped on the ground, stepped until it has fallen asleep.
struct SleepingBall : ::testing::Test {
  // Declared first because the initialisers below create their bodies in it.
  World world;
  BodyId ground = world.Create(Ground());
  BodyId ball = world.Create(Ball({0, 0.5f, 0}));

  void SetUp() override {
    // The 20-second cap ends the loop if the ball never sleeps; the assertion then fails and
    // GoogleTest skips the test body.
    for (int i = 0; i < Seconds(20) && !world.Sleeping(ball); ++i) world.Step(kFixedStep);
    ASSERT_TRUE(world.Sleeping(ball));
  }
};

using Wake = void (*)(World&, BodyId);
struct WakeCase {
  const char* name;
  Wake act;
  Vec3 expectedVelocity;  // right after one step, give or take a step of grass friction
};
void PrintTo(const WakeCase& c, std::ostream* os) {
  *os << c.name;
}

// Adds the parameter through WithParamInterface because SleepingBall already derives from Test;
// TestWithParam would bring in a second Test base.
class SleepingBallIsWokenBy : public SleepingBall,
                              public ::testing::WithParamInterface<WakeCase> {};

TEST_P(SleepingBallIsWokenBy, TheCallAndItTakesEffect) {
  const WakeCase& c = GetParam();
  // Taken before the call, so that the teleport's own 2 m jump counts as movement in the last
  // check.
  Vec3 start = world.Position(ball);
  c.act(world, ball);
  // Checked before any step: the call itself must wake the ball.
  EXPECT_FALSE(world.Sleeping(ball));
  world.Step(kFixedStep);
  // Only x and z are compared. The upward 5 m/s of the Velocity case shows in the distance check
  // instead.
  EXPECT_NEAR(world.Velocity(ball).x, c.expectedVelocity.x, 0.1f);
  EXPECT_NEAR(world.Velocity(ball).z, c.expectedVelocity.z, 0.1f);
  EXPECT_GT(Distance(world.Position(ball), start), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, SleepingBallIsWokenBy,
    ::testing::Values(WakeCase{"Impulse",
                               [](World& w, BodyId b) {
                                 w.ApplyImpulse(b, {kBallMass * 4, 0, 0});
                               },
                               {4, 0, 0}},
                      WakeCase{"Velocity",
                               [](World& w, BodyId b) {
                                 w.SetVelocity(b, {0, 5, 0});
                               },
                               {0, 0, 0}},
                      WakeCase{"Teleport",
                               [](World& w, BodyId b) {
                                 w.SetPose(b, {2, kBallRadius, 0}, Quat::Identity());
                               },
                               {0, 0, 0}},
                      WakeCase{"Mass",
                               [](World& w, BodyId b) {
                                 w.SetMass(b, 1);
                                 // At the new 1 kg this gives 3 m/s; at the old mass it would give
                                 // about 19. The impulse also supplies the movement the distance
                                 // check needs.
                                 w.ApplyImpulse(b, {0, 0, 3});
                               },
                               {0, 0, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SleepingBall, TeleportLandsExactlyAndKeepsTheBodyThere) {
  world.SetPose(ball, {5, 1, -2}, Quat::Euler(0, 90, 0));
  // The new pose must be readable at once, without a step in between.
  EXPECT_EQ(world.Position(ball), (Vec3{5, 1, -2}));
  EXPECT_LT(Angle(world.Rotation(ball), Quat::Euler(0, 90, 0)), 1e-3f);
  world.Step(kFixedStep);
  EXPECT_NEAR(world.Position(ball).x, 5, 1e-6f);
  EXPECT_LT(world.Position(ball).y, 1);  // falling from there, not back at rest on the ground
}

TEST_F(SleepingBall, GravitySwitchWakesIt) {
  world.SetGravityEnabled(ball, false);
  world.SetVelocity(ball, {0, 1, 0});
  for (int i = 0; i < Seconds(1); ++i) world.Step(kFixedStep);
  // At a steady 1 m/s the ball climbs 1 m in the second; with gravity still on it would be back on
  // the ground after about 0.2 s.
  EXPECT_NEAR(world.Position(ball).y, kBallRadius + 1, 0.01f);
}

// A small match scene in motion: ball, stumps and a bat swung by hand.
struct Scene {
  World world;
  BodyId ball, bat;
  std::vector<BodyId> stumps;

  // The creation order fixes the ids the tests below rely on: ground 1, stumps 2 to 4, bat 5, ball
  // 6. Adding or reordering bodies here means changing their loops and counts too.
  Scene() {
    world.Create(Ground());
    for (float x : {-0.11f, 0.0f, 0.11f}) stumps.push_back(world.Create(Stump({x, 0, 10})));
    BodyDesc batDesc = Stump({0, 0, 2}, BodyKind::Kinematic);
    batDesc.shape = Shape::Box({0.054f, 0.3f, 0.02f});
    bat = world.Create(batDesc);
    ball = world.Create(Ball({0.02f, 0.8f, 0}));
    world.SetVelocity(ball, {0, -2, 30});
  }
  // Runs on across calls, so Advance(40) followed by Advance(80) swings the bat just as
  // Advance(120) would.
  int step = 0;

  // The bat walks towards the ball, tilting as it goes.
  void Advance(int steps) {
    for (int i = 0; i < steps; ++i, ++step) {
      // At step 40 the bat is at z = 1.2, tilted by -40 degrees. The pose is set before the step
      // so that this step carries the bat there.
      world.SetPose(bat, {0, 0.3f, 2 - 0.02f * step}, Quat::Euler(-1.0f * step, 0, 0));
      world.Step(kFixedStep);
    }
  }
};

// Stricter than ==: 0 and -0 differ, while a NaN equals one with the same bits.
bool SameBits(Vec3 a, Vec3 b) {
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the bits, not the values
  return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(Pause, AnUnsteppedWorldKeepsEverythingAndResumesWhereItStopped) {
  Scene paused, straight;
  paused.Advance(40);
  straight.Advance(40);
  std::vector<Vec3> before;
  for (BodyId id = 1; id <= 6; ++id) before.push_back(paused.world.Position(id));
  // Frames pass with time scale 0: the engine reads poses but never calls Step.
  for (int frame = 0; frame < 100; ++frame) {
    for (BodyId id = 1; id <= 6; ++id)
      ASSERT_TRUE(SameBits(paused.world.Position(id), before[id - 1]));
  }
  // A step of zero length must change nothing, now or later: the twin scene never makes this call
  // and is still compared bit for bit at the end.
  paused.world.Step(0);
  for (BodyId id = 1; id <= 6; ++id)
    EXPECT_TRUE(SameBits(paused.world.Position(id), before[id - 1]));

  paused.Advance(80);
  straight.Advance(80);
  for (BodyId id = 1; id <= 6; ++id) {
    EXPECT_TRUE(SameBits(paused.world.Position(id), straight.world.Position(id))) << id;
    EXPECT_TRUE(SameBits(paused.world.Velocity(id), straight.world.Velocity(id))) << id;
  }
}

// The two worlds take turns within one process, so state leaking from one into the other would
// also make them part.
TEST(Determinism, TheSameCallsGiveBitIdenticalBodiesAndEvents) {
  Scene a, b;
  Recording ra, rb;
  for (int i = 0; i < Seconds(3); ++i) {
    a.Advance(1);
    b.Advance(1);
    for (const ContactBegin& c : a.world.Contacts()) ra.contacts.push_back(c);
    for (const ContactBegin& c : b.world.Contacts()) rb.contacts.push_back(c);
  }
  ASSERT_EQ(ra.contacts.size(), rb.contacts.size());
  // Guards against an empty comparison, where two runs without contacts would agree trivially.
  EXPECT_GT(ra.contacts.size(), 3u);
  for (size_t i = 0; i < ra.contacts.size(); ++i) {
    EXPECT_EQ(ra.contacts[i].a, rb.contacts[i].a);
    EXPECT_EQ(ra.contacts[i].b, rb.contacts[i].b);
    EXPECT_TRUE(SameBits(ra.contacts[i].point, rb.contacts[i].point));
  }
  for (BodyId id = 1; id <= 6; ++id) {
    EXPECT_TRUE(SameBits(a.world.Position(id), b.world.Position(id))) << id;
    EXPECT_TRUE(SameBits(a.world.AngularVelocity(id), b.world.AngularVelocity(id))) << id;
  }
}

TEST(Lifetime, DestroyingAtAnyTimeIsSafeAndForgetsTheBody) {
  Scene s;
  s.Advance(40);
  EXPECT_EQ(s.world.BodyCount(), 6);
  // The bat is mid-swing against the ball; the stumps rest on the ground.
  s.world.Destroy(s.bat);
  s.world.Destroy(s.stumps[1]);
  // A repeated destroy, id 0 and an id never handed out must all be ignored: only the bat and one
  // stump go, leaving 4 of 6.
  s.world.Destroy(s.stumps[1]);
  s.world.Destroy(0);
  s.world.Destroy(999);
  EXPECT_EQ(s.world.BodyCount(), 4);
  EXPECT_FALSE(s.world.Valid(s.bat));
  EXPECT_EQ(s.world.Position(s.bat), Vec3{});
  // Calls on a dead id must do nothing. Advance depends on this below, as it goes on setting the
  // destroyed bat's pose.
  s.world.SetPose(s.bat, {1, 1, 1}, {});
  s.world.ApplyImpulse(s.bat, {1, 1, 1});

  // Destroyed right after the step that reported it: the event goes too.
  for (int i = 0; i < Seconds(5) && CountBetween(s.world.Contacts(), 1, s.ball) == 0; ++i)
    s.Advance(1);
  ASSERT_EQ(CountBetween(s.world.Contacts(), 1, s.ball), 1);
  // The pending event has to disappear at once, without waiting for the next step, so that a
  // reader of Contacts never meets a dead id.
  s.world.Destroy(s.ball);
  EXPECT_EQ(CountBetween(s.world.Contacts(), 1, s.ball), 0);
  for (int i = 0; i < Seconds(2); ++i) {
    s.Advance(1);
    for (const ContactBegin& c : s.world.Contacts())
      EXPECT_TRUE(s.world.Valid(c.a) && s.world.Valid(c.b)) << c.a << "-" << c.b;
  }
  BodyId next = s.world.Create(Ball({0, 1, 0}));
  EXPECT_EQ(next, 7u);  // ids are never reused
  // Six bodies less bat, stump and ball leaves three, and the new ball makes four.
  EXPECT_EQ(s.world.BodyCount(), 4);
}

// A world outlives its scenes: generations of bodies come and go, and the old
// ids stay dead while the survivors and newcomers answer to theirs.
TEST(Lifetime, IdsStayUniqueAcrossGenerationsOfBodies) {
  World world;
  BodyId keeper = 0, last = 0;
  std::vector<BodyId> previous;
  for (int generation = 0; generation < 50; ++generation) {
    // The ground arrives in the middle of the sequence and outlives 40 generations of balls, so
    // destroying its neighbours must not disturb it.
    if (generation == 10) last = keeper = world.Create(Ground());
    std::vector<BodyId> ids;
    for (int i = 0; i < 7; ++i) {
      BodyId id = world.Create(Ball({float(i), 1, 0}));
      EXPECT_GT(id, last);
      last = id;
      ids.push_back(id);
    }
    // The old generation goes only after the new one exists, so ids cannot be told apart merely by
    // never overlapping.
    for (BodyId id : previous) {
      EXPECT_TRUE(world.Valid(id));
      world.Destroy(id);
      EXPECT_FALSE(world.Valid(id));
    }
    // Nothing is stepped, so a live ball still reads its starting height of 1, while a dead id
    // would read 0.
    for (BodyId id : ids) EXPECT_EQ(world.Position(id).y, 1.0f) << id;
    previous = ids;
  }
  EXPECT_TRUE(world.Valid(keeper));
  EXPECT_EQ(world.BodyCount(), 8);
  for (BodyId id : previous) world.Destroy(id);
  world.Destroy(keeper);
  EXPECT_EQ(world.BodyCount(), 0);
  // Even an emptied world must not start counting again: this id has to exceed all 351 handed out
  // before it.
  EXPECT_GT(world.Create(Ground()), last);
}

}  // namespace
}  // namespace physics_test
