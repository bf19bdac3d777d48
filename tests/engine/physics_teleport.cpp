// A kinematic body put down by hand against a ball already on its way: swept
// there it strikes the ball, teleported it only touches it.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics_fixture.h"

namespace physics_test {
namespace {

constexpr Vec3 kBladeHalf{0.055f, 0.28f, 0.02f};
constexpr Vec3 kBallAt{0, 0.4f, 18};
constexpr Vec3 kLaunch{0, 0, -30};  // leaving towards the bowler
// Behind the ball and high up: from there a sweep runs into the ball's path.
constexpr Vec3 kBladeFrom{0, 1.9f, 19.6f};
// Face against the ball's back, a hair apart.
constexpr Vec3 kBladeTo{0, 0.4f, 18 + kBallRadius + 0.02f + 0.0005f};

struct PlaceCase {
  const char* name;
  bool teleport;
  bool ballKeepsItsFlight;
};

std::ostream& operator<<(std::ostream& os, const PlaceCase& c) {
  return os << c.name;
}

class PlacedBlade : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlacedBlade, TouchesTheBallAndPushesItOnlyWhenSwept) {
  const PlaceCase& c = GetParam();
  World world;
  BodyId ball = world.Create(Ball(kBallAt, /*gravity=*/false));
  BodyDesc blade;
  blade.kind = BodyKind::Kinematic;
  blade.shape = Shape::Box(kBladeHalf);
  blade.position = kBladeFrom;
  BodyId bat = world.Create(blade);
  world.Step(kFixedStep);

  world.SetVelocity(ball, kLaunch);
  if (c.teleport) {
    world.Teleport(bat, kBladeTo, Quat::Identity());
  } else {
    world.SetPose(bat, kBladeTo, Quat::Identity());
  }
  Recording r;
  StepAndRecord(world, 3, r);

  EXPECT_EQ(CountBetween(r.contacts, ball, bat), 1);
  EXPECT_EQ(Distance(world.Velocity(ball), kLaunch) < 1e-3f, c.ballKeepsItsFlight)
      << "ball velocity " << world.Velocity(ball).z;
  EXPECT_LT(Distance(world.Position(bat), kBladeTo), 1e-5f);
  EXPECT_LT(world.Velocity(bat).Length(), 1e-4f) << "at rest after its one move";
}

INSTANTIATE_TEST_SUITE_P(Moves, PlacedBlade,
                         ::testing::Values(PlaceCase{"Swept", false, false},
                                           PlaceCase{"Teleported", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
