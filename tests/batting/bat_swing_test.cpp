// The swing: a shot always, the ball struck only inside the contact window,
// the bat turned to the shot's yaw and the ball launched against its forward.
#include "bat_fixture.h"
#include "engine/render_model.h"

namespace bat_test {
namespace {

// One ball position along the pitch and whether a swing there should strike.
struct WindowCase {
  float ballZ;
  bool struck;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << "ball at z " << c.ballZ;
}

class ContactWindow : public Striker, public ::testing::WithParamInterface<WindowCase> {};

// The shot animation is independent of contact, so one change is expected in every case. The
// sound, the hit flag, the ball's speed and the bat's turn must all agree with `struck`.
TEST_P(ContactWindow, StrikesOnlyBetweenItsEndsAndAlwaysPlaysTheShot) {
  const WindowCase c = GetParam();
  MainMenu::battingValueToCheck = true;
  PutBall({-0.2f, 0.4f, c.ballZ});
  const Quat batBefore = BatTransform().rotation();
  const Vec3 batPlaceBefore = BatTransform().position();
  const size_t changes = AnimatorChanges();

  bat->HitTheBall(-90);

  // Fatal on purpose: the next line reads the newest history entry, which is this swing's shot
  // only if exactly one change was added.
  ASSERT_EQ(AnimatorChanges(), changes + 1);
  EXPECT_EQ(animator->history().back().name, "Right") << "the shot of a drag to the right";
  EXPECT_EQ(BatHitSounds(), c.struck ? 1 : 0);
  EXPECT_EQ(ballControl->IsBallHit(), c.struck);
  EXPECT_EQ(BallBody().velocity().Length() > 0, c.struck);
  if (c.struck) {
    ExpectSameRotation(BatTransform().rotation(), Quat::Euler(0, -90, 0));
  } else {
    // A miss must not touch the blade at all, so its pose is compared exactly, without a
    // tolerance.
    EXPECT_EQ(BatTransform().rotation(), batBefore);
    EXPECT_EQ(BatTransform().position(), batPlaceBefore);
  }
}

// The values bracket both ends of the window: 14.3 and 20.5 strike, while 14.2 and 20.6, a tenth
// outside, miss.
INSTANTIATE_TEST_SUITE_P(BallZ, ContactWindow,
                         ::testing::Values(WindowCase{14.2f, false}, WindowCase{14.3f, true},
                                           WindowCase{17.0f, true}, WindowCase{20.5f, true},
                                           WindowCase{20.6f, false}));

class ShotYaw : public Striker, public ::testing::WithParamInterface<float> {};

// The ball leaves opposite to the bat's forward. Yaw 0 faces the bat along +z and sends the ball
// to -z, back past the bowler; yaw -90 sends it to +x.
TEST_P(ShotYaw, TurnsTheBatAndSendsTheBallAgainstItsForward) {
  const float yaw = GetParam();
  MainMenu::battingValueToCheck = true;  // no loft button: the flat 0.1 lift
  bat->SetBatSpeed(10);
  PutBall({-0.2f, 0.4f, 18});

  bat->HitTheBall(yaw);

  ExpectSameRotation(BatTransform().rotation(), Quat::Euler(0, yaw, 0));
  const Vec3 v = BallBody().velocity();
  const Vec2 along = Horizontal(v);
  const Vec2 expected = ShotDirection(yaw);
  EXPECT_NEAR(along.x, expected.x, 1e-4f);
  EXPECT_NEAR(along.y, expected.y, 1e-4f);
  // Height gained per unit of horizontal travel, which separates the loft from the heading checked
  // above.
  const float rise = v.y / Vec2{v.x, v.z}.Length();
  // The sum is (2.5 + 10) / 0.156, about 80.1. The bat speed is added as an impulse before the
  // division by mass, so a lighter ball leaves faster.
  EXPECT_NEAR(rise, 0.1f, 1e-4f) << "lifted by the flat shot's loft";
  // Half the delivery's impulse plus the bat speed, on the 0.156 kg ball.
  EXPECT_NEAR(v.Length(), (5 * 0.5f + 10) / 0.156f, 0.01f);
}

// Down, right, up and left drags, and one between.
INSTANTIATE_TEST_SUITE_P(Drags, ShotYaw, ::testing::Values(0.0f, -90.0f, -180.0f, -270.0f, 45.0f));

// Only the yaw is replaced by the shot: the controller's 30 becomes -90 while its pitch of 4 and
// roll of 2 carry over to the blade. The launch heading is then compared with the blade's actual
// forward, tilt included.
TEST_F(Striker, BatKeepsTheControllersPitchAndRollAtTheSwing) {
  bat->transform().SetRotation(Quat::Euler(4, 30, 2));
  PutBall({-0.2f, 0.4f, 18});

  bat->HitTheBall(-90);

  ExpectSameRotation(BatTransform().rotation(), Quat::Euler(4, -90, 2));
  const Vec3 forward = BatTransform().forward();
  const Vec2 along = Horizontal(BallBody().velocity());
  EXPECT_NEAR(along.x, -Horizontal(forward).x, 1e-4f);
  EXPECT_NEAR(along.y, -Horizontal(forward).y, 1e-4f);
}

TEST_F(Striker, StraightSwingPlaysTheDriveFromItsStartHitOrMiss) {
  // 18 lies inside the contact window and 22 beyond its far end at 20.5, so the drive is checked
  // for a hit and a miss.
  for (float z : {18.0f, 22.0f}) {
    PutBall({0, 0.4f, z});
    const size_t changes = AnimatorChanges();
    bat->HitTheBall(0);
    ASSERT_EQ(AnimatorChanges(), changes + 1);
    // The drive is entered directly as a state, not through a trigger as the other shots are,
    // which is why its time can be checked to be exactly 0.
    EXPECT_EQ(animator->history().back().kind, engine::AnimatorChange::Kind::State);
    EXPECT_EQ(animator->currentState(0), "StraightDrive_01");
    EXPECT_EQ(animator->stateTime(0), 0);
  }
}

TEST_F(Striker, StruckBallTouchesTheBladeWhichLeavesItsLaunchAlone) {
  MainMenu::battingValueToCheck = true;
  bat->SetBatSpeed(10);
  PutBall({-0.2f, 0.4f, 18});
  bat->HitTheBall(0);  // back past the bowler: the blade comes down behind the ball
  // Launch, ball and blade are read before any frame runs, so they show what the swing itself set,
  // ahead of the physics step that reports the touch.
  const Vec3 launch = BallBody().velocity();
  const Vec3 ball = BallAt();
  const Vec3 blade = BatTransform().position();
  // Face against the ball's back, touching a little above the toe.
  EXPECT_NEAR(blade.z - ball.z, 0.036f + 0.02f, 0.001f);
  EXPECT_NEAR(blade.x, ball.x, 1e-4f);
  EXPECT_LT(blade.y - 0.28f, ball.y) << "the toe below the ball";

  rt.RunFrames(1);

  EXPECT_EQ(BladeTouches(), 1);
  const Vec3 after = BallBody().velocity();
  EXPECT_NEAR(after.x, launch.x, 1e-3f);
  EXPECT_NEAR(after.z, launch.z, 1e-3f);
  // The launch is near 80 units a second, so one frame at 60 per second carries the ball about
  // 1.3.
  EXPECT_LT(BallAt().z, ball.z - 1) << "on its way back down the pitch";
}

TEST_F(Striker, VisualDebugShowsTheReachBoxAndTheBallAtTheSwing) {
  // At 22 both swings miss, so the markers do not depend on contact and the ball is still where it
  // was put when its marker is compared.
  PutBall({0.3f, 0.5f, 22});
  bat->HitTheBall(0);
  EXPECT_FALSE(Find("ReachMarker").activeSelf()) << "debug off";
  EXPECT_FALSE(Find("SwingMarker").activeSelf());

  bat->VisualDebug = true;
  bat->HitTheBall(0);

  engine::GameObject& reach = Find("ReachMarker");
  EXPECT_TRUE(reach.activeSelf());
  // Behind the controller by half the reach, as deep as the reach.
  const Vec3 p = reach.transform().position();
  EXPECT_NEAR(p.x, -0.3f, 1e-4f);
  // The centre is at 16.3 and the depth is 6.2, so the box runs from 13.2 up to the controller's
  // own 19.4.
  EXPECT_NEAR(p.z, 19.4f - 3.1f, 1e-4f);
  const Vec3 s = reach.transform().localScale();
  EXPECT_NEAR(s.x, 2, 1e-5f);
  EXPECT_NEAR(s.y, 1, 1e-5f);
  EXPECT_NEAR(s.z, 6.2f, 1e-4f);
  engine::GameObject& swing = Find("SwingMarker");
  EXPECT_TRUE(swing.activeSelf());
  EXPECT_EQ(swing.transform().position(), BallAt());
  EXPECT_EQ(swing.GetComponent<engine::MeshRenderer>()->material().color, engine::Color::Black());
}

}  // namespace
}  // namespace bat_test
