// Idle steps skipped and still bodies put to sleep at once, with the same results as Bullet
// stepping everything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "engine/physics_fixture.h"

namespace physics_test {
namespace {

struct StillCase {
  const char* name;
  void (*act)(World&, BodyId);
  bool asleepAfterTwoSteps;
};
void PrintTo(const StillCase& c, std::ostream* os) {
  *os << c.name;
}

class StillBody : public ::testing::TestWithParam<StillCase> {};

TEST_P(StillBody, SleepsAtOnceOnlyWhenNothingCanMoveIt) {
  World world;
  world.Create(Ground());
  BodyId stump = world.Create(Stump({0, 0, 0}));
  GetParam().act(world, stump);
  world.Step(kFixedStep);
  world.Step(kFixedStep);
  EXPECT_EQ(world.Sleeping(stump), GetParam().asleepAfterTwoSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StillBody,
    ::testing::Values(
        StillCase{"Untouched", [](World&, BodyId) {}, true},
        StillCase{"StoppedByHand", [](World& w, BodyId b) { w.SetVelocity(b, {}); }, true},
        StillCase{"PutBackByHand",
                  [](World& w, BodyId b) {
                    w.SetPose(b, {0, kStumpHalf.y, 0}, Quat::Identity());
                  },
                  true},
        StillCase{"Drifting",
                  [](World& w, BodyId b) {
                    w.SetVelocity(b, {0, 0, 0.001f});
                  },
                  false},
        StillCase{"Spinning",
                  [](World& w, BodyId b) {
                    w.SetAngularVelocity(b, {0, 0.01f, 0});
                  },
                  false},
        StillCase{"Falling", [](World& w, BodyId b) { w.SetGravityEnabled(b, true); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StillBody, ABallThatHasStoppedRollingSleepsWithinAQuarterSecond) {
  World world;
  world.Create(Ground());
  BodyId ball = world.Create(Ball({0, kBallRadius, 0}));
  world.SetVelocity(ball, {0.5f, 0, 0});
  int stoppedAt = -1, step = 0;
  for (; step < Seconds(10) && !world.Sleeping(ball); ++step) {
    world.Step(kFixedStep);
    bool slow = world.Velocity(ball).Length() < 0.02f;
    if (slow && stoppedAt < 0) stoppedAt = step;
    if (!slow) stoppedAt = -1;
  }
  ASSERT_TRUE(world.Sleeping(ball));
  ASSERT_GE(stoppedAt, 0);
  EXPECT_LE((step - stoppedAt) * kFixedStep, 0.3f);
}

// A resting field: stumps and a ball asleep, the bat held still far from them.
struct RestingField : ::testing::Test {
  World world;
  BodyId ground = world.Create(Ground());
  BodyId stump = world.Create(Stump({0, 0, 10}));
  BodyId ball = world.Create(Ball({0, kBallRadius, 0}));
  BodyId bat = world.Create(Stump({0, 1, 3}, BodyKind::Kinematic));
  BodyId boundary = world.Create(Trigger(Shape::Box({50, 5, 50}), {0, 0, 0}));

  void SetUp() override {
    for (int i = 0; i < Seconds(20) && !world.Sleeping(ball); ++i) world.Step(kFixedStep);
    ASSERT_TRUE(world.Sleeping(ball));
    world.Step(kFixedStep);
  }
  // For each of the next steps, whether it was skipped.
  std::vector<bool> Skips(int steps) {
    std::vector<bool> out;
    for (int i = 0; i < steps; ++i) {
      int before = world.SkippedSteps();
      world.Step(kFixedStep);
      out.push_back(world.SkippedSteps() > before);
    }
    return out;
  }
};

struct WakeCase {
  const char* name;
  void (*act)(World&, const RestingField&);
  std::vector<bool> skips;
};
void PrintTo(const WakeCase& c, std::ostream* os) {
  *os << c.name;
}

class RestingFieldAfter : public RestingField, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(RestingFieldAfter, StepsRunUntilNothingCanChange) {
  GetParam().act(world, *this);
  EXPECT_EQ(Skips(4), GetParam().skips);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestingFieldAfter,
    ::testing::Values(
        WakeCase{"Nothing", [](World&, const RestingField&) {}, {true, true, true, true}},
        // The step after a sweep gives the bat its resting velocity; then it is settled.
        WakeCase{"BatMoved",
                 [](World& w, const RestingField& f) {
                   w.SetPose(f.bat, {0, 1, 2.9f}, Quat::Identity());
                 },
                 {false, false, true, true}},
        WakeCase{"BatTeleported",
                 [](World& w, const RestingField& f) {
                   w.Teleport(f.bat, {0, 1, 2.9f}, Quat::Identity());
                 },
                 {false, false, true, true}},
        WakeCase{"TriggerMoved",
                 [](World& w, const RestingField& f) {
                   w.SetPose(f.boundary, {0, 0, 1}, Quat::Identity());
                 },
                 {false, true, true, true}},
        // Stopped by hand and put back, a stump sleeps again after one step.
        WakeCase{"StumpReset",
                 [](World& w, const RestingField& f) {
                   w.SetVelocity(f.stump, {});
                   w.SetPose(f.stump, {0, kStumpHalf.y, 10}, Quat::Identity());
                 },
                 {false, true, true, true}},
        WakeCase{"BallStruck",
                 [](World& w, const RestingField& f) {
                   w.ApplyImpulse(f.ball, {0, 0.5f, 0});
                 },
                 {false, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IdleSteps, AStillBallBesideAStillBatIsNotLeftAsleep) {
  // Bullet wakes whatever shares a contact manifold with a kinematic body, touching or not, and
  // the bat's resting velocity may nudge it: those steps are not idle.
  World world;
  world.Create(Ground());
  BodyId ball = world.Create(Ball({0, 1, 0}, /*gravity=*/false));
  world.Create(Stump({0, 1 + kBallRadius + 0.005f, 0}, BodyKind::Kinematic));
  for (int i = 0; i < Seconds(3); ++i) world.Step(kFixedStep);
  EXPECT_EQ(world.SkippedSteps(), 0);
  EXPECT_FALSE(world.Sleeping(ball));
}

// A delivery after a wait: the ball rests, is bowled at the stumps while the bat swings past,
// then all is put back and waits again, twice over. The ball rests turned by `rest`.
struct Delivery {
  World world;
  BodyId ball, bat;
  Quat rest;
  std::vector<BodyId> bodies;

  Delivery(bool shortcuts, Quat restingBall) : rest(restingBall) {
    world.SetIdleShortcuts(shortcuts);
    bodies.push_back(world.Create(Ground()));
    for (float x : {-0.11f, 0.0f, 0.11f}) bodies.push_back(world.Create(Stump({x, 0, 10})));
    BodyDesc batDesc = Stump({0.6f, 0, 8}, BodyKind::Kinematic);
    batDesc.shape = Shape::Box({0.054f, 0.3f, 0.02f});
    bat = world.Create(batDesc);
    bodies.push_back(bat);
    ball = world.Create(Ball({0, 2, 0}, /*gravity=*/false));
    world.SetPose(ball, {0, 2, 0}, rest);
    bodies.push_back(ball);
    bodies.push_back(world.Create(Trigger(Shape::Box({30, 5, 30}), {0, 0, 0})));
  }

  // Calls `each` after every step.
  template <class F>
  void Play(F each) {
    for (int round = 0; round < 2; ++round) {
      for (int i = 0; i < Seconds(3); ++i) Step(each);
      world.SetGravityEnabled(ball, true);
      world.SetVelocity(ball, {0.01f * round, -1.8f, 24});
      // Spun, so that the bounce's friction turns the ball's pose into its path.
      world.SetAngularVelocity(ball, {25, 4, -10});
      for (int i = 0; i < Seconds(4); ++i) {
        if (i < 30) world.SetPose(bat, {0.6f - 0.01f * i, 0.4f, 8}, Quat::Euler(0, 3.0f * i, 0));
        Step(each);
      }
      world.SetGravityEnabled(ball, false);
      world.SetVelocity(ball, {});
      world.SetAngularVelocity(ball, {});
      world.SetPose(ball, {0, 2, 0}, rest);
      for (size_t s = 1; s <= 3; ++s) {
        world.SetGravityEnabled(bodies[s], false);
        world.SetVelocity(bodies[s], {});
        world.SetAngularVelocity(bodies[s], {});
        world.SetPose(bodies[s], {-0.11f + 0.11f * (s - 1), kStumpHalf.y, 10}, Quat::Identity());
      }
      world.Teleport(bat, {0.6f, 0.4f, 8}, Quat::Identity());
    }
  }
  template <class F>
  void Step(F each) {
    world.Step(kFixedStep);
    each(*this);
  }
};

// Every body's pose and motion after a step, and the step's events.
std::vector<float> Snapshot(const Delivery& d) {
  std::vector<float> values;
  for (BodyId id : d.bodies) {
    Vec3 p = d.world.Position(id), v = d.world.Velocity(id), w = d.world.AngularVelocity(id);
    Quat q = d.world.Rotation(id);
    values.insert(values.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, v.x, v.y, v.z, w.x, w.y, w.z});
  }
  for (const ContactBegin& c : d.world.Contacts()) {
    values.insert(values.end(), {static_cast<float>(c.a), static_cast<float>(c.b), c.point.x,
                                 c.point.y, c.point.z, c.normal.x, c.normal.y, c.normal.z});
  }
  for (const TriggerExit& e : d.world.TriggerExits())
    values.insert(values.end(), {static_cast<float>(e.trigger), static_cast<float>(e.body)});
  return values;
}

// Where two runs first part, bit for bit, or "" when they never do.
std::string FirstDifference(const std::vector<std::vector<float>>& a,
                            const std::vector<std::vector<float>>& b) {
  for (size_t step = 0; step < std::min(a.size(), b.size()); ++step) {
    bool same = a[step].size() == b[step].size() &&
                std::memcmp(a[step].data(), b[step].data(), a[step].size() * sizeof(float)) == 0;
    if (same) continue;
    for (size_t i = 0; i < std::min(a[step].size(), b[step].size()); ++i) {
      // Bits, not values: -0 and 0 differ, and a NaN matches itself.
      // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
      if (std::memcmp(&a[step][i], &b[step][i], sizeof(float)) != 0) {
        return "step " + std::to_string(step) + ", value " + std::to_string(i) + ": " +
               std::to_string(a[step][i]) + " vs " + std::to_string(b[step][i]);
      }
    }
    return "step " + std::to_string(step) + ": different events";
  }
  return a.size() == b.size() ? "" : "different lengths";
}

// A still body that Bullet keeps awake has its pose run through a quaternion each step, which
// need not give back the same bits: a ball turned as after a flight shows whether sleeping it
// early differs from Bullet's own sleep.
class IdleShortcuts : public testing::TestWithParam<Quat> {};

TEST_P(IdleShortcuts, GiveTheSameWorldBitForBitAsSteppingEverything) {
  std::vector<std::vector<float>> full, quick;
  Delivery(false, GetParam()).Play([&](const Delivery& d) { full.push_back(Snapshot(d)); });
  Delivery shortcut(true, GetParam());
  int struckStumps = 0;
  shortcut.Play([&](const Delivery& d) {
    quick.push_back(Snapshot(d));
    for (const ContactBegin& c : d.world.Contacts())
      struckStumps += c.b == d.ball && c.a >= 2 && c.a <= 4;
  });
  EXPECT_EQ(FirstDifference(quick, full), "");
  EXPECT_GT(struckStumps, 0) << "the ball should knock the stumps";
  EXPECT_GT(shortcut.world.SkippedSteps(), Seconds(3)) << "the waits should be skipped";
}

INSTANTIATE_TEST_SUITE_P(RestingBall, IdleShortcuts,
                         testing::Values(Quat::Identity(), Quat::Euler(17, 33, 71),
                                         Quat::Euler(-58, 140, 9), Quat::Euler(3, -97, 250),
                                         Quat::Euler(81, 12, 200), Quat::Euler(44, 301, 123),
                                         Quat::Euler(-20, 77, -140), Quat::Euler(65, 190, 35)));

}  // namespace
}  // namespace physics_test
