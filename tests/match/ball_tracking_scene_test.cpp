// Ball tracking and the replay's recording on the real match scene: one
// delivery, unhit (the player bats and does not swing) or struck by the
// computer batsman, and what was noted about it.
#include "delivery_fixture.h"
#include "presentation/ball_tracker.h"
#include "presentation/replay_director.h"
#include "presentation/replay_recorder.h"

namespace match_test {
namespace {

// Each test runs once per role; the parameter decides whether the player bats or bowls.
class TrackedDelivery : public DeliveryScene, public ::testing::WithParamInterface<Role> {
 protected:
  // The request is class-wide and would carry over into the next test. Withdrawing it in the
  // destructor works even when an ASSERT ends the test early, and RecordsNothingWhenNobodyAsks
  // depends on it.
  ~TrackedDelivery() override { ReplayRecorder::Unwant(); }

  // Releases and plays until the ball is back for the next delivery.
  const DeliveryTrack& Bowl() {
    Release();
    const BallTracker* tracker = rt.scene().FindObjectOfType<BallTracker>();
    bool seenLive = false;
    // live() is false both before and after the delivery, so seenLive tells the two apart. The
    // limit of 20 stops the wait if the ball never goes live or never comes back.
    while (SinceRelease() < 20 && !(seenLive && !tracker->live())) {
      rt.Step(engine::kFixedFrame);
      seenLive |= tracker->live();
      // Copied every live frame until the ball pitches, so the comparison uses where the marker
      // stood then, whatever happens to it afterwards.
      if (tracker->live() && !tracker->last()->pitch) marker = gm->marker->transform().position();
    }
    EXPECT_TRUE(seenLive);
    return *tracker->last();
  }

  engine::Vec3 marker;
};

TEST_P(TrackedDelivery, NotesWhereTheBallWentAndRecordsItsFrames) {
  // Asked for before the delivery is set up, so that recording is already wanted when the ball is
  // released.
  ReplayRecorder::Want({"run"});
  // An ASSERT inside the helper returns only from the helper; this wrapper makes the failure end
  // the test as well.
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(GetParam()));
  ASSERT_NE(rt.scene().FindObjectOfType<BallTracker>(), nullptr);
  const DeliveryTrack& t = Bowl();
  EXPECT_EQ(t.serial, 1);
  // A ball may be struck before it pitches, so either note may be missing, and each is checked
  // only if present.
  ASSERT_TRUE(t.pitch || t.bat) << "neither pitched nor struck";
  if (t.pitch) {
    // It flew straight at the marker.
    EXPECT_NEAR(t.pitch->x, marker.x, 0.6f);
    EXPECT_NEAR(t.pitch->z, marker.z, 0.6f);
    EXPECT_LT(t.pitch->y, 0.2f);
  }
  // The two outcomes exclude each other: a struck ball has a shot and no crossing of the stumps,
  // an unhit one has the crossing and a projected point but no shot.
  if (t.bat) {
    EXPECT_GT(t.bat->z, 16);
    EXPECT_LT(t.bat->z, 22);
    ASSERT_TRUE(t.shot);
    EXPECT_GE(t.shot->distance, 0);
    EXPECT_FALSE(t.stumps);
  } else {
    ASSERT_TRUE(t.stumps) << "an unhit ball crosses the stumps' plane";
    // So tight a tolerance asks for a point on the plane itself, not just the position in the
    // nearest frame.
    EXPECT_NEAR(t.stumps->z, 20.12f, 1e-3f);
    ASSERT_TRUE(t.projected);
    EXPECT_NEAR(t.projected->z, 20.12f, 1e-3f);
    EXPECT_FALSE(t.shot);
  }
  ASSERT_TRUE(t.contactAt);
  EXPECT_GT(*t.contactAt, 0.2f);
  EXPECT_LT(*t.contactAt, 2.0f);

  const ReplayRecorder& rec = *rt.scene().FindObjectOfType<ReplayRecorder>();
  EXPECT_EQ(rec.serial(), 1);
  ASSERT_GT(rec.frameCount(), 60);
  EXPECT_NEAR(rec.FrameTime(0), 0, 1e-6);
  ExpectNear(rec.BallAt(0), t.release, 0.8f);
  // Strictly rising times mean that no moment was recorded twice.
  for (int i = 1; i < rec.frameCount(); ++i) ASSERT_GT(rec.FrameTime(i), rec.FrameTime(i - 1));
  // Some figure (the keeper, a fielder, the striker) changes its pose during a delivery.
  ASSERT_EQ(rec.figures[0]->name(), "KeeperKit");
  // Looks only at the last taking, where a single figure with a pose above 0 is enough.
  bool posed = false;
  for (size_t i = 0; i < rec.figures.size(); ++i)
    posed |= rec.FigureAt(rec.figureTakings() - 1, int(i)).pose > 0;
  EXPECT_TRUE(posed);
  // One delivery has to fit in 1,048,576 bytes.
  EXPECT_LT(rec.memoryBytes(), size_t(1) << 20);
}

TEST_P(TrackedDelivery, RecordsNothingWhenNobodyAsks) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(GetParam()));
  Bowl();
  const ReplayRecorder& rec = *rt.scene().FindObjectOfType<ReplayRecorder>();
  EXPECT_EQ(rec.frameCount(), 0);
  // Only the list of whose animators to watch.
  EXPECT_LT(rec.memoryBytes(), 1024u);
}

// Plays frames until the replay is over, at most a minute of them.
void PlayOut(engine::Runtime& rt, const ReplayDirector& d) {
  // The bound turns a replay that never ends into a failed check below instead of a hang.
  for (int i = 0; i < 3600 && d.playing(); ++i) rt.Step(engine::kFixedFrame);
  EXPECT_FALSE(d.playing());
}

TEST_P(TrackedDelivery, TheReplayComesBetweenBallsAndHoldsTheMatchWhileItPlays) {
  // An empty list still counts as a request: the replay is offered below.
  ReplayRecorder::Want({});
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(GetParam()));
  const ReplayDirector& d = *rt.scene().FindObjectOfType<ReplayDirector>();
  EXPECT_FALSE(Shown("ReplayButton")) << "nothing to replay yet";
  Bowl();
  rt.RunFrames(1);
  ASSERT_TRUE(Shown("ReplayButton"));
  // Read before the press. The playhead advances below while this value stands still, so the
  // replay cannot be running on game time.
  const double gameTime = rt.time().time;
  Press("ReplayButton");
  EXPECT_TRUE(d.playing());
  EXPECT_TRUE(Shown("ReplayOverlay"));
  rt.RunFrames(30);
  EXPECT_FALSE(Shown("ReplayButton"));
  EXPECT_EQ(rt.time().time, gameTime);
  // At 60 frames a second, 30 frames are half a second, and at half speed the playhead reaches
  // 0.25.
  EXPECT_NEAR(d.playhead(), 30 * engine::kFixedFrame * 0.5f, 1e-4f) << "half speed";
  PlayOut(rt, d);
  EXPECT_FALSE(Shown("ReplayOverlay"));
  EXPECT_EQ(rt.time().timeScale, 1);
  rt.RunFrames(1);
  EXPECT_TRUE(Shown("ReplayButton")) << "the same ball may be seen again";

  Release();
  rt.RunFrames(1);
  EXPECT_FALSE(Shown("ReplayButton")) << "the next ball is on its way";
}

TEST_P(TrackedDelivery, AReplayFromThePausePanelLeavesTheMatchPaused) {
  ReplayRecorder::Want({});
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(GetParam()));
  const ReplayDirector& d = *rt.scene().FindObjectOfType<ReplayDirector>();
  Bowl();
  rt.RunFrames(1);
  Press("PauseButton");
  rt.RunFrames(1);
  ASSERT_TRUE(Shown("ReplayLastBallButton"));
  EXPECT_FALSE(Shown("ReplayButton")) << "the pause panel has its own";
  Press("ReplayLastBallButton");
  EXPECT_TRUE(d.playing());
  PlayOut(rt, d);
  // The replay puts back the time scale it found: 0 here, where the match was paused, but 1 after
  // a replay between balls.
  EXPECT_EQ(rt.time().timeScale, 0);
  EXPECT_TRUE(Shown("PausePanel"));
}

INSTANTIATE_TEST_SUITE_P(Roles, TrackedDelivery, ::testing::Values(kMatchBatting, kMatchBowling),
                         RoleName);

}  // namespace
}  // namespace match_test
