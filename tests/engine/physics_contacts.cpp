// Contact-begin events: bounces, resting, fast balls against thin bodies and bodies moved by hand.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>

#include "engine/physics_fixture.h"

namespace physics_test {
namespace {

TEST(Bounce, EachBounceIsOneContactAndABallAtRestMakesNoMore) {
  World world;
  BodyId ground = world.Create(Ground());
  BodyId ball = world.Create(Ball({0, 2, 0}));
  world.SetVelocity(ball, {3, 0, 0});

  // Follow the ball's height: a landing ends each flight that rose clearly off the grass.
  const float kClear = kBallRadius + 0.005f;
  int contacts = 0, landings = 1;  // the drop itself
  float lowest = 2, highestSinceContact = 2;
  bool airborne = true;
  for (int i = 0; i < Seconds(4); ++i) {
    world.Step(kFixedStep);
    float y = world.Position(ball).y;
    if (!airborne && y > kClear) airborne = true, ++landings;
    if (airborne && y < kBallRadius + 0.001f) airborne = false;
    lowest = std::min(lowest, y);
    for (const ContactBegin& c : world.Contacts()) {
      ASSERT_EQ(c.a, ground);
      ASSERT_EQ(c.b, ball);
      EXPECT_NEAR(c.normal.y, 1, 1e-4f);  // from the ground up to the ball
      EXPECT_NEAR(c.point.y, 0, 0.01f);
      // A new contact only after the ball has been off the ground.
      EXPECT_GT(highestSinceContact, kBallRadius + 0.002f);
      highestSinceContact = 0;
      ++contacts;
    }
    highestSinceContact = std::max(highestSinceContact, y);
  }
  EXPECT_GE(landings, 3);
  // Every clear flight ends in one contact; hops lower than kClear may add one or two more.
  EXPECT_GE(contacts, landings);
  EXPECT_LE(contacts, landings + 2);
  EXPECT_GT(lowest, kBallRadius - 0.005f);  // never sank into the grass

  // Rolls on, then comes to rest within a few seconds and stays quiet.
  for (int i = 0; i < Seconds(6) && world.Velocity(ball).Length() > 0.01f; ++i) {
    world.Step(kFixedStep);
    EXPECT_TRUE(world.Contacts().empty());
  }
  EXPECT_LT(world.Velocity(ball).Length(), 0.01f);
  EXPECT_GT(world.Position(ball).x, 3);
  Recording quiet;
  StepAndRecord(world, Seconds(10), quiet);
  EXPECT_TRUE(quiet.contacts.empty());
  EXPECT_TRUE(world.Sleeping(ball));
  EXPECT_NEAR(world.Position(ball).y, kBallRadius, 0.002f);
}

TEST(Bounce, FirstBounceKeepsAboutHalfTheSpeed) {
  World world;
  world.Create(Ground());
  BodyId ball = world.Create(Ball({0, 1, 0}));
  float fastestDown = 0, fastestUp = 0;
  for (int i = 0; i < Seconds(0.6f); ++i) {
    world.Step(kFixedStep);
    float vy = world.Velocity(ball).y;
    fastestDown = std::min(fastestDown, vy);
    fastestUp = std::max(fastestUp, vy);
  }
  // Bounciness 0.5 on both ball and grass.
  EXPECT_NEAR(fastestUp / -fastestDown, 0.5f, 0.08f);
}

// A 45 m/s ball aimed at a thin body that stands at the origin.
struct ThinTarget {
  const char* name;
  Shape shape;
  Vec3 offset;     // where the ball's path passes, relative to the target's centre
  float yawDeg;    // direction of the path around y; 0 flies along +x
  float pitchDeg;  // path climbing (+) or dropping (-)
  bool headOn;     // full enough to send the ball back, not just aside
};
void PrintTo(const ThinTarget& c, std::ostream* os) {
  *os << c.name;
}

class FastBall : public ::testing::TestWithParam<ThinTarget> {};

TEST_P(FastBall, BouncesOffAThinBodyInsteadOfPassingThrough) {
  const ThinTarget& c = GetParam();
  World world;
  BodyDesc target;
  target.kind = BodyKind::Static;
  target.shape = c.shape;
  target.material = {.bounciness = 0.3f, .friction = 0.5f};
  BodyId wood = world.Create(target);

  float yaw = c.yawDeg * kDeg2Rad, pitch = c.pitchDeg * kDeg2Rad;
  Vec3 dir{std::cos(pitch) * std::cos(yaw), std::sin(pitch), -std::cos(pitch) * std::sin(yaw)};
  BodyId ball = world.Create(Ball(c.offset - dir * 3, /*gravity=*/false));
  world.SetVelocity(ball, dir * 45);

  Recording r;
  StepAndRecord(world, Seconds(0.3f), r);
  ASSERT_EQ(r.contacts.size(), 1u);
  EXPECT_EQ(r.contacts[0].a, wood);
  EXPECT_EQ(r.contacts[0].b, ball);
  // The ball ends on the side it struck and leaves that face; it never went through.
  const ContactBegin& hit = r.contacts[0];
  EXPECT_LT(Dot(hit.normal, dir), 0);
  EXPECT_GT(Dot(world.Position(ball) - hit.point, hit.normal), kBallRadius);
  EXPECT_GT(Dot(world.Velocity(ball), hit.normal), 1);
  if (c.headOn) {
    EXPECT_LT(Dot(world.Velocity(ball), dir), 0);
  }
}

const Shape kStump = Shape::Box(kStumpHalf);
const Shape kBlade = Shape::Box({0.05f, 0.25f, 0.01f});
const Shape kHandle = Shape::Capsule(0.016f, 0.3f);
INSTANTIATE_TEST_SUITE_P(
    Targets, FastBall,
    ::testing::Values(ThinTarget{"StumpMiddle", kStump, {0, 0.2f, 0}, 0, 0, true},
                      ThinTarget{"StumpEdge", kStump, {0, -0.3f, 0.04f}, 0, 0, false},
                      ThinTarget{"StumpGlancing", kStump, {0, 0.1f, 0.01f}, 30, 0, true},
                      ThinTarget{"StumpDropping", kStump, {0, 0.3f, -0.02f}, -20, -15, true},
                      ThinTarget{"BladeFace", kBlade, {0, 0.1f, 0}, 90, 0, true},
                      ThinTarget{"BladeAngled", kBlade, {0.02f, -0.1f, 0}, 60, 10, true},
                      ThinTarget{"BladeEdge", kBlade, {0, 0.2f, 0.04f}, 0, 0, false},
                      ThinTarget{"HandleMiddle", kHandle, {0, 0, 0}, 0, 0, true},
                      ThinTarget{"HandleOffCentre", kHandle, {0, 0.05f, 0.03f}, 45, -5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Stump, StruckFallsWithGravityThenStandsAgainWhenReset) {
  World world;
  world.Create(Ground());
  BodyId stump = world.Create(Stump({0, 0, 0}));
  Vec3 upright = world.Position(stump);
  Recording r;
  StepAndRecord(world, Seconds(1), r);
  EXPECT_EQ(world.Position(stump), upright);  // held by hand, it stands untouched

  BodyId ball = world.Create(Ball({0, 0.5f, -4}, /*gravity=*/false));
  world.SetVelocity(ball, {0, 0, 40});
  bool struck = false;
  for (int i = 0; i < Seconds(0.5f) && !struck; ++i) {
    world.Step(kFixedStep);
    struck = CountBetween(world.Contacts(), stump, ball) == 1;
  }
  ASSERT_TRUE(struck);
  world.SetGravityEnabled(stump, true);
  StepAndRecord(world, Seconds(2), r);
  Vec3 up = world.Rotation(stump) * Vec3::Up();
  EXPECT_LT(up.y, 0.2f) << "the stump should be lying down";
  EXPECT_LT(world.Position(stump).y, 0.1f);

  world.SetPose(stump, upright, Quat::Identity());
  world.SetVelocity(stump, {});
  world.SetAngularVelocity(stump, {});
  world.SetGravityEnabled(stump, false);
  world.Destroy(ball);
  StepAndRecord(world, Seconds(1), r);
  EXPECT_LT(Distance(world.Position(stump), upright), 1e-4f);
  EXPECT_LT(Angle(world.Rotation(stump), Quat::Identity()), 0.01f);
  EXPECT_LT(world.Velocity(stump).Length(), 1e-4f);
  EXPECT_LT(world.AngularVelocity(stump).Length(), 1e-4f);
}

TEST(Kinematic, ABatMovedByHandPushesTheBallAndIsNotPushedBack) {
  World world;
  world.Create(Ground());
  BodyId ball = world.Create(Ball({0, kBallRadius, 0}));
  BodyDesc batDesc;
  batDesc.kind = BodyKind::Kinematic;
  batDesc.shape = Shape::Box({0.054f, 0.25f, 0.02f});
  batDesc.position = {0, 0.3f, -0.5f};
  BodyId bat = world.Create(batDesc);
  Recording settle;
  StepAndRecord(world, Seconds(1), settle);

  const float speed = 8;  // m/s, a firm push
  Recording r;
  for (int i = 1; i <= Seconds(0.1f); ++i) {
    world.SetPose(bat, {0, 0.3f, -0.5f + speed * kFixedStep * i}, Quat::Identity());
    world.Step(kFixedStep);
    for (const ContactBegin& c : world.Contacts()) r.contacts.push_back(c);
  }
  ASSERT_EQ(CountBetween(r.contacts, ball, bat), 1);
  EXPECT_GT(world.Velocity(ball).z, speed);  // knocked ahead of the bat
  EXPECT_NEAR(world.Velocity(bat).z, speed, 0.01f);
  EXPECT_NEAR(world.Position(bat).z, -0.5f + speed * 0.1f, 1e-4f);
  EXPECT_NEAR(world.Position(bat).y, 0.3f, 1e-6f);
}

TEST(Kinematic, TouchingStaticBodiesIsNoContact) {
  World world;
  world.Create(Ground());
  BodyDesc resting = Stump({0, 0, 0}, BodyKind::Kinematic);
  resting.position.y -= 0.01f;  // sunk into the ground
  world.Create(resting);
  world.Create(Stump({1, 0, 0}, BodyKind::Static));
  Recording r;
  StepAndRecord(world, 10, r);
  EXPECT_TRUE(r.contacts.empty());
}

// A static oval post, 1 m across x and 0.3 m along z, standing on the ground: a ball dropped
// on it stops on its top where the post is, and falls past it to the ground where it is not.
TEST(Oval, CollidesAsAnOvalNotAsACircle) {
  const struct {
    const char* where;
    Vec3 drop;
    bool onTop;
  } cases[] = {
      {"over its long radius", {0.85f, 2, 0}, true},
      {"over its short radius", {0, 2, 0.25f}, true},
      {"beyond its short radius, within its long one", {0, 2, 0.45f}, false},
      {"within a circle of its long radius, beyond its curve", {0.5f, 2, 0.4f}, false},
  };
  for (const auto& c : cases) {
    World world;
    BodyId ground = world.Create(Ground());
    BodyDesc post;
    post.kind = BodyKind::Static;
    post.shape = Shape::EllipticCylinder(1, 0.3f, 1);
    post.position = {0, 0.5f, 0};
    BodyId oval = world.Create(post);
    BodyId ball = world.Create(Ball(c.drop));
    Recording r;
    StepAndRecord(world, Seconds(1), r);
    ASSERT_FALSE(r.contacts.empty()) << c.where;
    EXPECT_EQ(r.contacts[0].a, c.onTop ? oval : ground) << c.where;
    EXPECT_EQ(r.contacts[0].b, ball) << c.where;
    if (c.onTop) {
      EXPECT_NEAR(world.Position(ball).y, 1 + kBallRadius, 0.02f) << c.where;
    }
  }
}

TEST(Contacts, AreSortedByPairAndNameEachPairOnce) {
  World world;
  world.Create(Ground());
  std::vector<BodyId> balls;
  balls.reserve(5);
  for (int i = 0; i < 5; ++i)
    balls.push_back(world.Create(Ball({0.2f * (4 - i), kBallRadius - 0.001f, 0})));
  world.Step(kFixedStep);
  const auto& contacts = world.Contacts();
  ASSERT_EQ(contacts.size(), balls.size());
  for (size_t i = 0; i < contacts.size(); ++i) {
    EXPECT_EQ(contacts[i].a, 1u);
    EXPECT_EQ(contacts[i].b, balls[i]);
  }
}

}  // namespace
}  // namespace physics_test
