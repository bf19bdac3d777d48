// The main camera through one ball: rest, the zoom over the pitch, the follow
// of a struck ball and the reset.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace presentation_test {
namespace {

using engine::Vec3;

constexpr Vec3 kDefault{0, 5, -10};
constexpr Vec3 kZoomed{0, 9.15f, 8.21f};
constexpr Vec3 kOffset{2, 1, -4};

// Zoom over half a second, follow blend over one second.
const char* kCameraScene = R"toml(
[[object]]
name = "Ball"
position = [0, 1, 2]
[[object]]
name = "MainCamera"
  [object.CameraControllerScript]
  ball = "Ball"
  defaultPosition = [0, 5, -10]
  afterBallHitPosition = [2, 1, -4]
  zoomedViewPosition = [1, 1, 1]
  interpolationInterval = 2
  afterHitInterpolationInterval = 1
  xBoundaryValue = 3
)toml";

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public SceneTest {
 protected:
  void SetUp() override { Load(kCameraScene); }

  Vec3 CameraAt() { return Find("MainCamera").transform().position(); }
  void PutBall(Vec3 p) { Find("Ball").transform().SetPosition(p); }
  CameraControllerScript& Controller() { return *CameraControllerScript::instance; }
};

TEST_F(CameraTest, RestsUntilTheBallPassesZ8ThenZoomsOntoTheViewpointInHalfASecondAndStays) {
  ASSERT_EQ(CameraControllerScript::instance,
            Find("MainCamera").GetComponent<CameraControllerScript>());
  EXPECT_EQ(CameraAt(), kDefault);
  PutBall({0, 1, 7.99f});
  Frames(20);
  EXPECT_EQ(CameraAt(), kDefault);

  PutBall({0, 1, 8});
  Frames(15);
  ExpectNear(CameraAt(), engine::Lerp(kDefault, kZoomed, 0.5f));  // a straight, even glide
  Frames(14);
  EXPECT_NE(CameraAt(), kZoomed);
  Frames(1);
  EXPECT_EQ(CameraAt(), kZoomed);
  EXPECT_EQ(Controller().zoomedViewPosition, kZoomed) << "the scene's value is overwritten";

  for (float z : {12.0f, 20.0f, 30.0f}) {
    PutBall({1, 1, z});
    Frames(10);
    EXPECT_EQ(CameraAt(), kZoomed) << "an unstruck ball leaves the camera on the viewpoint";
  }
}

TEST_F(CameraTest, BallStruckMidZoomStartsTheFollowFromWhereTheCameraIs) {
  PutBall({0, 1, 10});
  Frames(15);
  const Vec3 halfway = CameraAt();
  ExpectNear(halfway, engine::Lerp(kDefault, kZoomed, 0.5f));

  const Vec3 ball{0, 1, 18};
  PutBall(ball);
  Controller().SetIsBallHit(true);
  Frames(30);
  ExpectNear(CameraAt(), engine::Lerp(halfway, FollowTarget(ball, kOffset, 3), 0.5f), 1e-3f);
}

TEST_F(CameraTest, AfterTheFollowBlendTheCameraSitsExactlyAtTheOffsetFromTheMovingBall) {
  // Struck out to the right, beyond the band: the offset keeps its side.
  Vec3 ball{4, 1, 18};
  const Vec3 velocity{3, 0.5f, 6};
  PutBall(ball);
  Controller().SetIsBallHit(true);
  auto Fly = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      ball += velocity * engine::kFixedFrame;
      PutBall(ball);
      Frames(1);
    }
  };
  Fly(59);
  EXPECT_NE(CameraAt(), FollowTarget(ball, kOffset, 3));
  Fly(1);  // one second at afterHitInterpolationInterval 1
  EXPECT_EQ(CameraAt(), (Vec3{ball.x - 2, ball.y + 1, ball.z - 4}));
  for (int i = 0; i < 3; ++i) {
    Fly(20);
    EXPECT_EQ(CameraAt(), (Vec3{ball.x - 2, ball.y + 1, ball.z - 4}));
  }
}

TEST_F(CameraTest, ResetDuringFollowPutsTheCameraBackAtOnceAndTheNextZoomStartsFromRest) {
  PutBall({0, 1, 12});
  Frames(10);
  Controller().SetIsBallHit(true);
  PutBall({-6, 3, 40});
  Frames(20);
  ASSERT_NE(CameraAt(), kDefault);

  Controller().ResetCamera();
  EXPECT_FALSE(CameraControllerScript::isBallHit);
  EXPECT_EQ(CameraAt(), kDefault);

  PutBall({0, 1, 2});
  Frames(5);
  EXPECT_EQ(CameraAt(), kDefault);
  PutBall({0, 1, 9});
  Frames(15);
  ExpectNear(CameraAt(), engine::Lerp(kDefault, kZoomed, 0.5f));
}

TEST_F(CameraTest, SwitchingFollowOffLeavesTheCameraWhereItIs) {
  PutBall({0, 1, 12});
  Frames(30);
  Controller().SetIsBallHit(true);
  Frames(10);
  const Vec3 there = CameraAt();
  Controller().SetIsBallHit(false);
  Frames(10);
  EXPECT_EQ(CameraAt(), there) << "the finished zoom does not pull it back";
}

struct FollowCase {
  const char* what;
  Vec3 ball;
  float band;
  Vec3 target;
};

void PrintTo(const FollowCase& c, std::ostream* os) {
  *os << c.what;
}

class FollowTargetSide : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowTargetSide, OffsetSideAndHeightAndDistanceBehindTheBall) {
  EXPECT_EQ(FollowTarget(GetParam().ball, kOffset, GetParam().band), GetParam().target);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, FollowTargetSide,
    ::testing::Values(FollowCase{"far left", {-5, 0.5f, 30}, 3, {-7, 1.5f, 26}},
                      FollowCase{"far right: the same side", {5, 0.5f, 30}, 3, {3, 1.5f, 26}},
                      FollowCase{"on the pitch", {0, 0, 20}, 3, {-2, 1, 16}},
                      FollowCase{"just past the right edge", {3.5f, 0, 20}, 3, {1.5f, 1, 16}},
                      FollowCase{"inside a negative band", {0, 0, 20}, -3, {2, 1, 16}},
                      FollowCase{"outside a negative band", {4, 0, 20}, -3, {2, 1, 16}}));

// Across the whole field, with any band a scene gives (0 or more), the follow
// target moves no further than the ball does: the camera never cuts across
// as the ball crosses a line. (A negative band flips the side at its edges,
// as the rule for it says.)
TEST(FollowTargetPath, MovesNoFurtherThanTheBall) {
  for (float band : {3.0f, 0.0f, 10.0f}) {
    const Vec3 step{0.01f, 0, 0.002f};
    Vec3 ball{-40, 1, 10};
    Vec3 last = FollowTarget(ball, kOffset, band);
    for (int i = 0; i < 8000; ++i) {
      ball += step;
      Vec3 now = FollowTarget(ball, kOffset, band);
      ASSERT_LE((now - last).Length(), step.Length() + 1e-4f)
          << "band " << band << ", x " << ball.x;
      last = now;
    }
  }
}

// The follow's place held inside the stands: pulled in along the line from
// the ground's middle, at its own height; and never moving further than the
// place it is given, so the hold adds no jump of its own.
TEST(KeepOnTheField, HoldsTheCameraInsideTheStands) {
  const engine::Vec2 centre{0, 10};
  const struct {
    const char* what;
    Vec3 p;
    float radius;
    Vec3 held;
  } cases[] = {
      {"inside", {30, 4, 40}, 72, {30, 4, 40}},
      {"on the line", {0, 4, 82}, 72, {0, 4, 82}},
      {"past it, square", {-80, 3, 10}, 72, {-72, 3, 10}},
      {"past it, straight behind the bowler", {0, 9, -90}, 72, {0, 9, -62}},
      {"no radius", {-80, 3, 10}, 0, {-80, 3, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Vec3 held = KeepOnTheField(c.p, centre, c.radius);
    EXPECT_NEAR(held.x, c.held.x, 1e-4f);
    EXPECT_EQ(held.y, c.held.y);
    EXPECT_NEAR(held.z, c.held.z, 1e-4f);
  }
  const Vec3 step{0.05f, 0.01f, -0.03f};
  Vec3 p{-30, 2, 90}, last = KeepOnTheField(p, centre, 72);
  for (int i = 0; i < 3000; ++i) {
    p += step;
    Vec3 now = KeepOnTheField(p, centre, 72);
    ASSERT_LE((now - last).Length(), step.Length() + 1e-4f) << "at x " << p.x;
    last = now;
  }
}

}  // namespace
}  // namespace presentation_test
