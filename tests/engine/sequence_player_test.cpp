/*
 * Plays a sequence on a small scene and checks what it shows, when it ends and where it puts the
 * camera. The fixture builds a hidden Intro object carrying the player, plus a start hook, an end
 * hook and a camera. Showing Intro starts the sequence, and simulated time then carries it to its
 * length of 2 seconds, when the end hook is shown. A counter on the end hook tells one showing
 * from several. The last tests check key interpolation, first through the camera and then by
 * calling SampleKeys directly.
 */
#include "engine/sequence_player.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace engine {
namespace {

// Stands in for a game component on the end hook, e.g. one that starts the next ball.
struct ShownCounter : Behaviour {
  // Runs on each change from hidden to shown, so a hook that is merely left shown adds nothing to
  // the count.
  void OnEnable() { ++shown; }
  int shown = 0;
};

// Compares within 0.001 per axis, since played positions come from time added up frame by frame.
void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

class SequencePlayerTest : public ::testing::Test {
 protected:
  // End is hidden before its counter is added, so the count starts at 0. Intro is hidden before it
  // gets the player, so nothing plays until a test shows it with length and hooks already set.
  SequencePlayerTest() {
    end.SetActive(false);
    counter = &end.AddComponent<ShownCounter>();
    start.SetActive(false);
    intro.SetActive(false);
    player = &intro.AddComponent<SequencePlayer>();
    player->length = 2;
    player->startHook = &start;
    player->endHook = &end;
    player->camera = &cam;
  }

  // Must stay above the references below: members are initialised in declaration order, and each
  // reference is made from this runtime's scene.
  Runtime rt;
  GameObject& start = rt.scene().CreateObject("Start");
  GameObject& end = rt.scene().CreateObject("End");
  GameObject& cam = rt.scene().CreateObject("Camera");
  GameObject& intro = rt.scene().CreateObject("Intro");
  ShownCounter* counter = nullptr;
  SequencePlayer* player = nullptr;
};

TEST_F(SequencePlayerTest, ShowingStartsItAndShowsTheStartHookAtOnce) {
  intro.SetActive(true);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_TRUE(start.activeSelf());
  EXPECT_FALSE(end.activeSelf());
}

TEST_F(SequencePlayerTest, EndHookIsShownOnceAtTheEnd) {
  intro.SetActive(true);
  // Stops 0.05 seconds short of the end; the next 0.1 goes past it to 2.05. The further 5 seconds
  // must not show the hook a second time.
  rt.RunSeconds(1.95f);
  EXPECT_FALSE(end.activeSelf());
  EXPECT_EQ(counter->shown, 0);
  rt.RunSeconds(0.1f);
  EXPECT_TRUE(end.activeSelf());
  EXPECT_FALSE(player->isPlaying());
  rt.RunSeconds(5);
  EXPECT_EQ(counter->shown, 1);
}

TEST_F(SequencePlayerTest, EachShowingPlaysAgainAndShowsTheEndHookOnceMore) {
  for (int play = 1; play <= 3; ++play) {
    intro.SetActive(true);
    // The loop itself does not hide the end hook, so from the second round on this holds only
    // because showing Intro hides it again.
    EXPECT_FALSE(end.activeSelf()) << play;
    rt.RunSeconds(3);
    EXPECT_EQ(counter->shown, play);
    intro.SetActive(false);
  }
}

TEST_F(SequencePlayerTest, TimeScaleZeroHoldsIt) {
  intro.SetActive(true);
  rt.RunSeconds(1);
  // At scale zero five seconds pass without moving the sequence. It resumes from 1, and 1.1 more
  // takes it past 2.
  rt.time().timeScale = 0;
  rt.RunSeconds(5);
  EXPECT_FALSE(end.activeSelf());
  EXPECT_NEAR(player->elapsed(), 1, 1e-3f);
  rt.time().timeScale = 1;
  rt.RunSeconds(1.1f);
  EXPECT_EQ(counter->shown, 1);
}

TEST_F(SequencePlayerTest, HiddenMidPlayDoesNothingMoreAndRestartsWhenShown) {
  intro.SetActive(true);
  rt.RunSeconds(1.5f);
  intro.SetActive(false);
  rt.RunSeconds(5);
  EXPECT_EQ(counter->shown, 0);
  intro.SetActive(true);
  EXPECT_EQ(player->elapsed(), 0);
  rt.RunSeconds(1.5f);
  EXPECT_EQ(counter->shown, 0);  // a full length again, not the half left over
  rt.RunSeconds(0.6f);
  EXPECT_EQ(counter->shown, 1);
}

TEST_F(SequencePlayerTest, RestartHidesAnEndHookLeftShown) {
  intro.SetActive(true);
  rt.RunSeconds(3);
  ASSERT_TRUE(end.activeSelf());
  // Play restarts the sequence without hiding Intro. It must hide the end hook first, otherwise
  // showing it again would not raise the count to 2.
  player->Play();
  EXPECT_FALSE(end.activeSelf());
  rt.RunSeconds(3);
  EXPECT_EQ(counter->shown, 2);
}

TEST_F(SequencePlayerTest, CameraMovesAlongEvenlySpreadKeys) {
  // Each list spreads over the 2 seconds by its own count: three positions fall at 0, 1 and 2, two
  // rotations at 0 and 2. At 0.5 that gives x = 5 and a yaw of 90 * 0.25 = 22.5.
  player->cameraPositions = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
  player->cameraRotations = {{0, 0, 0}, {0, 90, 0}};
  intro.SetActive(true);
  ExpectNear(cam.transform().localPosition(), {0, 0, 0});
  rt.RunSeconds(0.5f);
  ExpectNear(cam.transform().localPosition(), {5, 0, 0});
  ExpectNear(cam.transform().eulerAngles(), {0, 22.5f, 0});
  rt.RunSeconds(1);
  ExpectNear(cam.transform().localPosition(), {10, 5, 0});
  // Runs well past the end: the camera stays on the last keys.
  rt.RunSeconds(2);
  ExpectNear(cam.transform().localPosition(), {10, 10, 0});
  ExpectNear(cam.transform().eulerAngles(), {0, 90, 0});
}

TEST_F(SequencePlayerTest, CameraFollowsTimedKeysInItsParentsSpace) {
  GameObject& rig = rt.scene().CreateObject("Rig");
  rig.transform().SetPosition({0, 100, 0});
  cam.transform().SetParent(&rig.transform(), false);
  player->cameraPositions = {{0, 0, 0}, {0, 0, 4}, {0, 0, 8}};
  // At 0.25 the time is halfway from 0 to 0.5, so z = 2. At 1.25 it is (1.25 - 0.5) / 1.5 = 0.5 of
  // the second stretch, so z = 6.
  player->cameraTimes = {0, 0.5f, 2};
  intro.SetActive(true);
  rt.RunSeconds(0.25f);
  ExpectNear(cam.transform().localPosition(), {0, 0, 2});
  rt.RunSeconds(1);
  ExpectNear(cam.transform().localPosition(), {0, 0, 6});
  // The keys set the local position, so the rig's height of 100 appears only in the world
  // position.
  ExpectNear(cam.transform().position(), {0, 100, 6});
}

struct SampleCase {
  float t;
  Vec3 expected;
};

TEST(SampleKeys, ClampsOutsideTheKeysAndHandlesFewKeys) {
  std::vector<Vec3> keys = {{0, 0, 0}, {4, 0, 0}};
  for (SampleCase c :
       {SampleCase{-1, {0, 0, 0}}, SampleCase{0, {0, 0, 0}}, SampleCase{1, {2, 0, 0}},
        SampleCase{2, {4, 0, 0}}, SampleCase{9, {4, 0, 0}}}) {
    ExpectNear(SampleKeys(keys, {}, 2, c.t), c.expected);
  }
  // A single key holds at any time, and with no keys at all the result is zero.
  ExpectNear(SampleKeys({{1, 2, 3}}, {}, 2, 1), {1, 2, 3});
  ExpectNear(SampleKeys({}, {}, 2, 1), {0, 0, 0});
  // Times that do not match the keys are ignored: the keys spread evenly.
  ExpectNear(SampleKeys(keys, {0, 0.1f, 0.2f}, 2, 1), {2, 0, 0});
}

}  // namespace
}  // namespace engine
