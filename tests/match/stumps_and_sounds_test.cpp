// The striker's stumps stand up again, and the ball's two sounds play.
#include "cricket_fixture.h"
#include "engine/physics_components.h"
#include "engine/services.h"

namespace match_test {
namespace {

// Drives the striker's stumps and the ball's two sounds through their class-wide instances in the
// real match scene. StumpsControllerScript holds the three recorded places and rotations that
// ResetStumps later restores, so the tests compare those records with the live stumps. This one
// calls Load, which runs no frame, so the records must already be filled at creation.
TEST_F(CricketScene, StumpsRecordTheirPlacesWhenCreated) {
  ASSERT_NO_FATAL_FAILURE(Load(kPracticeBowling));
  auto* stumps = StumpsControllerScript::instance;
  ASSERT_NE(stumps, nullptr);
  ASSERT_EQ(stumps->defaultStumpPositions.size(), 3u);
  ASSERT_EQ(stumps->defaultStumpRotation.size(), 3u);
  const char* names[] = {"Stump1", "Stump2", "Stump3"};
  for (int i = 0; i < 3; ++i) {
    ExpectNear(stumps->defaultStumpPositions[i], Position(names[i]));
    ExpectSameRotation(stumps->defaultStumpRotation[i], Obj(names[i]).transform().rotation());
  }
}

TEST_F(CricketScene, AKnockedStumpIsPutBackAtRestWithItsGravityLeftOn) {
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(kPracticeBowling));
  auto* stumps = StumpsControllerScript::instance;
  auto* body = Obj("Stump2").GetComponent<engine::RigidBody>();
  const engine::Vec3 home = Position("Stump2");
  // The bowled rule lets the struck stump fall.
  body->SetUseGravity(true);
  // In 0.4 s this push carries the stump about 0.6 in x and 1.2 in z if nothing slows it, well
  // beyond the 0.5 asked for below.
  body->SetVelocity({1.5f, 2, 3});
  body->SetAngularVelocity({4, 0, 6});
  rt.RunSeconds(0.4f);
  ASSERT_GT((Position("Stump2") - home).Length(), 0.5f);

  stumps->ResetStumps();
  ExpectNear(Position("Stump2"), home);
  ExpectSameRotation(Obj("Stump2").transform().rotation(), stumps->defaultStumpRotation[1]);
  ExpectNear(body->velocity(), {});
  ExpectNear(body->angularVelocity(), {});
  EXPECT_TRUE(body->useGravity());
  // Stood on the ground, it stays standing.
  rt.RunSeconds(1);
  // A second of physics runs with gravity on, so the tolerance is wider here. Any velocity left
  // over by the reset would show up as drift.
  ExpectNear(Position("Stump2"), home, 0.01f);
  ExpectSameRotation(Obj("Stump2").transform().rotation(), stumps->defaultStumpRotation[1]);
}

TEST_F(CricketScene, BallSoundsPlayTheirSources) {
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(kMatchBowling));
  auto& audio = rt.services().audio;
  audio.ClearPlays();
  AudioManagerScript::instance->PlayBounceAudio();
  AudioManagerScript::instance->PlayBatHitAudio();
  ASSERT_EQ(audio.plays().size(), 2u);
  EXPECT_EQ(audio.plays()[0].source, "BounceSound");
  EXPECT_EQ(audio.plays()[1].source, "BatHitSound");
}

}  // namespace
}  // namespace match_test
