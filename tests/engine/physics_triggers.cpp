// Trigger volumes: which points are inside, and exactly one exit each time a body leaves.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/physics_fixture.h"

namespace physics_test {
namespace {

// One row of the table below: a shape, a point and whether the point counts as inside it.
struct PointCase {
  const char* name;
  Shape shape;
  Vec3 point;
  bool inside;
};
// GoogleTest finds this overload by argument lookup and prints the case's name in a failure
// message instead of the raw bytes of the struct.
void PrintTo(const PointCase& c, std::ostream* os) {
  *os << c.name;
}

// Runs one test per PointCase, so a wrong answer is reported under the case's own name.
class Contains : public ::testing::TestWithParam<PointCase> {};

TEST_P(Contains, TellsInsideFromOutsideExactly) {
  const PointCase& c = GetParam();
  EXPECT_EQ(ContainsPoint(c.shape, c.point), c.inside);
}

// Takes the shape by value, so moving the centre changes a copy and the shared constants below
// keep theirs.
Shape Shifted(Shape s, Vec3 center) {
  s.center = center;
  return s;
}

// The box takes half sizes: with {1, 2, 3} the corner (1, -2, 3) is still inside. The cylinder and
// the capsule take a full height: with 4 the top lies at y = 2.
const Shape kBox = Shape::Box({1, 2, 3});
const Shape kCylinder = Shape::Cylinder(2, 4);
// The height of 4 includes both caps, so each cap's centre is 1 below the tip, at y = 1 and y =
// -1. That is why (0.9, 1.9, 0) is outside: it lies about 1.27 from the upper centre, more than
// the radius of 1.
const Shape kCapsule = Shape::Capsule(1, 4);
// An oval 3 across x, 5 along z: a point inside the round cylinder of either radius may be
// outside it.
const Shape kOval = Shape::EllipticCylinder(3, 5, 4);
// Points exactly on a surface count as inside. The sphere's near miss has a length of 0.6 *
// sqrt(3), about 1.04. The two points on either side of the oval's curve follow from x²/9 + z²/25:
// at z = 4, x = 1.78 gives about 0.992, inside, and x = 1.85 gives about 1.020, outside. The oval
// takes points past x = 3 as outside although the z radius of 5 would still cover them.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Contains,
    ::testing::Values(
        PointCase{"SphereCentre", Shape::Sphere(1), {0, 0, 0}, true},
        PointCase{"SphereSurface", Shape::Sphere(1), {0, 0, -1}, true},
        PointCase{"SphereJustOut", Shape::Sphere(1), {0.6f, 0.6f, 0.6f}, false},
        PointCase{"BoxCorner", kBox, {1, -2, 3}, true},
        PointCase{"BoxPastOneFace", kBox, {0, 0, 3.01f}, false},
        PointCase{"BoxPastAnotherFace", kBox, {1.01f, 0, 0}, false},
        PointCase{"CylinderRim", kCylinder, {1.4f, 2, 1.4f}, true},
        PointCase{"CylinderPastRim", kCylinder, {1.5f, 0, 1.5f}, false},
        PointCase{"CylinderAboveTop", kCylinder, {0, 2.01f, 0}, false},
        PointCase{"OvalEndOfX", kOval, {-3, 0, 0}, true},
        PointCase{"OvalEndOfZ", kOval, {0, 2, 5}, true},
        PointCase{"OvalPastX", kOval, {3.01f, 0, 0}, false},
        PointCase{"OvalPastZ", kOval, {0, 0, -5.01f}, false},
        PointCase{"OvalJustInsideItsCurve", kOval, {1.78f, 0, 4}, true},
        PointCase{"OvalJustPastItsCurve", kOval, {1.85f, 0, 4}, false},
        PointCase{"OvalWithinXsRadiusOfTheCentre", kOval, {2, 0, 2}, true},
        PointCase{"OvalOutsideThoughWithinZsRadius", kOval, {3.5f, 0, 1}, false},
        PointCase{"OvalAboveTop", kOval, {0, 2.01f, 0}, false},
        PointCase{"CapsuleInCap", kCapsule, {0, 1.9f, 0}, true},
        PointCase{"CapsuleCapCorner", kCapsule, {0.9f, 1.9f, 0}, false},
        PointCase{"CapsuleSide", kCapsule, {0, 0, 0.99f}, true},
        PointCase{"PlaneBelow", Shape::Plane({0, 1, 0}, 1), {5, 0.5f, 5}, true},
        PointCase{"PlaneAbove", Shape::Plane({0, 2, 0}, 1), {5, 1.5f, 5}, false},
        PointCase{"ShiftedBoxAtItsCentre", Shifted(kBox, {10, 0, 0}), {10.5f, 0, 0}, true},
        PointCase{"ShiftedBoxAtTheOrigin", Shifted(kBox, {10, 0, 0}), {0, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A ball flying through a trigger that sits across its path at x = 0.
struct ExitCase {
  const char* name;
  Shape shape;
  // Turns the volume about its own centre; exitX has to be worked out for the turned shape.
  Quat rotation;
  float exitX;  // where the ball's centre leaves the volume
};
void PrintTo(const ExitCase& c, std::ostream* os) {
  *os << c.name;
}

// Runs the same flight through each volume, so the cases differ only in shape, rotation and exit
// point.
class TriggerExitOnce : public ::testing::TestWithParam<ExitCase> {};

// The ball flies along x at the height of the trigger's centre, so it passes through the middle of
// the volume. In half a second it covers 10 m, from x = -3 to about x = 7, well beyond the
// farthest exitX of 2.
TEST_P(TriggerExitOnce, ABallLeavingReportsOneExitWhenItsCentreCrossesOut) {
  const ExitCase& c = GetParam();
  World world;
  BodyId trigger = world.Create(Trigger(c.shape, {0, 1, 0}, c.rotation));
  BodyId ball = world.Create(Ball({-3, 1, 0}, /*gravity=*/false));
  const float speed = 20;
  world.SetVelocity(ball, {speed, 0, 0});

  Recording r;
  StepAndRecord(world, Seconds(0.5f), r);
  // A fatal check, because the lines after it index the first exit.
  ASSERT_EQ(r.exits.size(), 1u);
  EXPECT_EQ(r.exits[0].trigger, trigger);
  EXPECT_EQ(r.exits[0].body, ball);
  // Recorded steps count from zero, so an exit in step n is seen after n + 1 steps of travel. The
  // ball has no gravity and strikes nothing, so its place is start plus speed times time.
  float xAfterExitStep = -3 + speed * kFixedStep * (r.exitSteps[0] + 1);
  // Together with the next check this pins the exit to one step: the centre is at or past exitX
  // after that step and was short of it one step earlier.
  EXPECT_GE(xAfterExitStep, c.exitX);
  EXPECT_LT(xAfterExitStep - speed * kFixedStep, c.exitX);
  // It pushed nothing and touched nothing.
  EXPECT_TRUE(r.contacts.empty());
  // Compared exactly, not within a tolerance: passing through a trigger may not alter the velocity
  // at all.
  EXPECT_EQ(world.Velocity(ball), (Vec3{speed, 0, 0}));
}

// exitX is the volume's reach along x after its rotation. BoxTurned has a half size of 2 along z,
// which a quarter turn about y lays along x, so the ball leaves at 2. The lying cylinder has its
// height of 3 along x and ends at 1.5. The turned oval shows its z radius of 1 to the ball instead
// of its x radius of 2.
INSTANTIATE_TEST_SUITE_P(
    Volumes, TriggerExitOnce,
    ::testing::Values(
        ExitCase{"Box", Shape::Box({1, 1, 1}), {}, 1},
        ExitCase{"BoxTurned", Shape::Box({1, 1, 2}), Quat::Euler(0, 90, 0), 2},
        ExitCase{"Sphere", Shape::Sphere(1.5f), {}, 1.5f},
        ExitCase{"Cylinder", Shape::Cylinder(2, 0.5f), {}, 2},
        ExitCase{"CylinderLyingAcross", Shape::Cylinder(0.5f, 3), Quat::Euler(0, 0, 90), 1.5f},
        ExitCase{"Oval", Shape::EllipticCylinder(2, 1, 0.5f), {}, 2},
        ExitCase{"OvalTurned", Shape::EllipticCylinder(2, 1, 0.5f), Quat::Euler(0, 90, 0), 1}),
    [](const auto& info) { return std::string(info.param.name); });

// A wide boundary with a small crease inside it. The crease reaches from z = 9.4 to 10.6 and from
// x = -1.5 to 1.5. The boundary is created first, and the test of sorted exits relies on that
// order. The recording keeps growing over successive calls of StepAndRecord, so tests count the
// exits of all their steps so far.
struct Field : ::testing::Test {
  World world;
  BodyId boundary = world.Create(Trigger(Shape::Cylinder(65, 40), {}));
  BodyId crease = world.Create(Trigger(Shape::Box({1.5f, 1, 0.6f}), {0, 0, 10}));
  Recording r;
};

TEST_F(Field, LeavingAgainAfterComingBackIsANewExit) {
  // At x = 5 the ball flies past the crease, which ends at x = 1.5, so only the boundary can
  // report it.
  BodyId ball = world.Create(Ball({5, 1, 0}, /*gravity=*/false));
  world.SetVelocity(ball, {0, 0, 40});
  StepAndRecord(world, Seconds(2), r);  // past the boundary at 65 m
  ASSERT_EQ(r.exits.size(), 1u);
  EXPECT_EQ(r.exits[0].trigger, boundary);

  // Back inside the boundary, about 50.2 m from its centre; coming in adds no entry to the exits.
  // Another second at 40 m/s takes the ball to z = 90 and out again.
  world.SetPose(ball, {5, 1, 50}, {});
  world.SetVelocity(ball, {0, 0, 40});
  StepAndRecord(world, Seconds(1), r);
  ASSERT_EQ(r.exits.size(), 2u);
  EXPECT_EQ(r.exits[1].trigger, boundary);
  StepAndRecord(world, Seconds(1), r);
  EXPECT_EQ(r.exits.size(), 2u);  // still outside: nothing more
}

TEST_F(Field, ABodyCreatedInsideCountsAsInsideFromTheStart) {
  BodyId ball = world.Create(Ball({0, 0.5f, 10}, /*gravity=*/false));
  // The speed moves the ball 0.7 m in a single step, from z = 10 to 10.7, past the crease's edge
  // at 10.6. No step ends with it inside, so the exit can only come from its being counted at
  // creation.
  world.SetVelocity(ball, {0, 0, 0.7f / kFixedStep});  // out of the crease in the first step
  StepAndRecord(world, 1, r);
  ASSERT_EQ(r.exits.size(), 1u);
  EXPECT_EQ(r.exits[0].trigger, crease);
  EXPECT_EQ(r.exits[0].body, ball);
}

TEST_F(Field, ATriggerCreatedAroundABodyHasItInside) {
  BodyId ball = world.Create(Ball({20, 1, 20}, /*gravity=*/false));
  // Here the trigger is the later of the two, so it must take in bodies that already exist when it
  // is created.
  BodyId late = world.Create(Trigger(Shape::Sphere(1), {20, 1, 20}));
  // At (30, 20) the ball is about 36 m from the middle of the field, still within the boundary, so
  // the new trigger alone reports it.
  world.SetPose(ball, {30, 1, 20}, {});
  StepAndRecord(world, 1, r);
  ASSERT_EQ(r.exits.size(), 1u);
  EXPECT_EQ(r.exits[0].trigger, late);
}

// Each of the two bodies leaves two triggers in one step, which gives four exits. The trigger
// decides the order first and the body second, and in both the one created earlier comes first.
TEST_F(Field, KinematicBodiesCountAndExitsComeSortedByTriggerThenBody) {
  BodyId ball = world.Create(Ball({0, 0.5f, 10}, false));
  BodyDesc keeper = Stump({0.5f, 0, 10}, BodyKind::Kinematic);
  BodyId gloves = world.Create(keeper);
  // Both leave the crease and the field in the same step.
  world.SetPose(ball, {0, 0.5f, 80}, {});
  world.SetPose(gloves, {0, 0.5f, 90}, {});
  StepAndRecord(world, 1, r);
  ASSERT_EQ(r.exits.size(), 4u);
  EXPECT_EQ(r.exits[0].trigger, boundary);
  EXPECT_EQ(r.exits[0].body, ball);
  EXPECT_EQ(r.exits[1].trigger, boundary);
  EXPECT_EQ(r.exits[1].body, gloves);
  EXPECT_EQ(r.exits[2].trigger, crease);
  EXPECT_EQ(r.exits[2].body, ball);
  EXPECT_EQ(r.exits[3].trigger, crease);
  EXPECT_EQ(r.exits[3].body, gloves);
}

// A ball come to rest in the crease sleeps; whatever moves next, the trigger
// by hand or the ball by a teleport, its leaving is still seen.
TEST_F(Field, ASleepingBodyLeavesWhenItsTriggerOrItMoves) {
  BodyId ground = world.Create(Ground());
  ASSERT_NE(ground, 0u);
  BodyId ball = world.Create(Ball({0, kBallRadius, 10}));
  // The limit of 20 simulated seconds keeps a ball that won't settle from looping forever; the
  // check after the loop then fails instead.
  for (int i = 0; i < Seconds(20) && !world.Sleeping(ball); ++i) world.Step(kFixedStep);
  ASSERT_TRUE(world.Sleeping(ball));
  StepAndRecord(world, Seconds(1), r);
  EXPECT_TRUE(r.exits.empty()) << "resting inside is no exit";

  // The crease now spans z = 29.4 to 30.6 and no longer holds the ball at z = 10. The ball stays
  // inside the boundary, so one exit is expected.
  world.SetPose(crease, {0, 0, 30}, {});
  StepAndRecord(world, 1, r);
  ASSERT_EQ(r.exits.size(), 1u);
  EXPECT_EQ(r.exits[0].trigger, crease);
  EXPECT_TRUE(world.Sleeping(ball)) << "moving the trigger leaves the ball asleep";

  // Puts the crease back around the ball and steps once, so that the ball is inside again before
  // the teleport. Coming back in adds no exit.
  world.SetPose(crease, {0, 0, 10}, {});
  StepAndRecord(world, 1, r);
  for (int i = 0; i < Seconds(20) && !world.Sleeping(ball); ++i) world.Step(kFixedStep);
  ASSERT_TRUE(world.Sleeping(ball));
  // z = 14 is beyond the crease's edge at 10.6 but well inside the boundary, so the count rises by
  // one only.
  world.Teleport(ball, {0, kBallRadius, 14}, {});
  StepAndRecord(world, 1, r);
  ASSERT_EQ(r.exits.size(), 2u);
  EXPECT_EQ(r.exits[1].trigger, crease);
  EXPECT_EQ(r.exits[1].body, ball);
}

// Nothing moves it by hand: a stump asleep in the crease is struck by a ball and knocked out,
// and its leaving is seen.
TEST_F(Field, ASleepingBodyKnockedOutByAnotherLeaves) {
  // The stump stands 0.2 m from the crease's edge at x = 1.5, so a knock along x soon carries it
  // out.
  BodyId stump = world.Create(Stump({1.3f, 0, 10}));
  for (int i = 0; i < Seconds(20) && !world.Sleeping(stump); ++i) world.Step(kFixedStep);
  ASSERT_TRUE(world.Sleeping(stump));
  BodyId ball = world.Create(Ball({-3, 0.3f, 10}, /*gravity=*/false));
  world.SetVelocity(ball, {15, 0, 0});
  StepAndRecord(world, Seconds(1), r);
  bool stumpLeft = false;
  // Looks for the stump's exit among all of them instead of counting, since the ball also flies
  // through the crease and may leave it.
  for (const TriggerExit& e : r.exits) stumpLeft |= e.trigger == crease && e.body == stump;
  EXPECT_TRUE(stumpLeft);
}

TEST_F(Field, TheStepListsOnlyBodiesThatMayHaveMoved) {
  world.Create(Ground());
  BodyId resting = world.Create(Ball({0, kBallRadius, 10}));
  BodyId keeper = world.Create(Stump({3, 0, 25}, BodyKind::Kinematic));
  // A kinematic body that is never moved. It would turn up in the lists below if being kinematic
  // were enough to be listed.
  BodyId standing = world.Create(Stump({-3, 0, 25}, BodyKind::Kinematic));
  for (int i = 0; i < Seconds(20) && !world.Sleeping(resting); ++i) world.Step(kFixedStep);
  ASSERT_TRUE(world.Sleeping(resting));
  // One more step with everything at rest, because the ball may still have moved in the step that
  // put it to sleep.
  world.Step(kFixedStep);
  EXPECT_TRUE(world.MovedInLastStep().empty()) << "asleep and unmoved bodies are left out";

  BodyId flying = world.Create(Ball({5, 2, 0}, false));
  world.SetVelocity(flying, {0, 0, 10});
  world.SetPose(keeper, {3, 0.4f, 24}, {});
  world.Step(kFixedStep);
  // Compared as a whole vector, so the order counts too: the keeper was created before the flying
  // ball.
  EXPECT_EQ(world.MovedInLastStep(), (std::vector<BodyId>{keeper, flying}));
  world.Step(kFixedStep);
  EXPECT_EQ(world.MovedInLastStep(), (std::vector<BodyId>{flying})) << "a hand move lasts a step";
  (void)standing;
}

// A static body and the crease, itself a trigger lying in the boundary, are both carried out to z
// = 100. Either would give an exit if it counted as a body inside.
TEST_F(Field, StaticBodiesAndTriggersAreNeverInside) {
  BodyDesc wicket = Stump({0, 0, 10}, BodyKind::Static);
  BodyId stump = world.Create(wicket);
  world.SetPose(stump, {0, 0, 100}, {});
  world.SetPose(crease, {0, 0, 100}, {});
  StepAndRecord(world, 1, r);
  EXPECT_TRUE(r.exits.empty());
}

TEST_F(Field, ExitsOfDestroyedBodiesAreDropped) {
  BodyId ball = world.Create(Ball({0, 0.5f, 10}, false));
  world.SetPose(ball, {0, 0.5f, 20}, {});
  world.Step(kFixedStep);
  // The exit is already waiting in the world's list when the ball is destroyed, and destroying the
  // ball must take it out again.
  ASSERT_EQ(world.TriggerExits().size(), 1u);
  world.Destroy(ball);
  EXPECT_TRUE(world.TriggerExits().empty());

  BodyId other = world.Create(Ball({0, 0.5f, 10}, false));
  // The other direction: the trigger goes while a body is inside it. Neither its removal nor the
  // body's later move may report an exit, and z = 20 is still within the boundary.
  world.Destroy(crease);
  world.SetPose(other, {0, 0.5f, 20}, {});
  StepAndRecord(world, 1, r);
  EXPECT_TRUE(r.exits.empty());
}

}  // namespace
}  // namespace physics_test
