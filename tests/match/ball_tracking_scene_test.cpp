// Ball tracking and the replay's recording on the real match scene: one
// delivery, unhit (the player bats and does not swing) or struck by the
// computer batsman, and what was noted about it.
#include "delivery_fixture.h"
#include "presentation/ball_tracker.h"
#include "presentation/replay_recorder.h"

namespace match_test {
namespace {

class TrackedDelivery : public DeliveryScene, public ::testing::WithParamInterface<Role> {
 protected:
  ~TrackedDelivery() override { ReplayRecorder::Unwant(); }

  // Releases and plays until the ball is back for the next delivery.
  const DeliveryTrack& Bowl() {
    Release();
    BallTracker* tracker = BallTracker::instance;
    bool seenLive = false;
    while (SinceRelease() < 20 && !(seenLive && !tracker->live())) {
      rt.Step(engine::kFixedFrame);
      seenLive |= tracker->live();
      if (tracker->live() && !tracker->last()->pitch) marker = gm->marker->transform().position();
    }
    EXPECT_TRUE(seenLive);
    return *tracker->last();
  }

  engine::Vec3 marker;
};

TEST_P(TrackedDelivery, NotesWhereTheBallWentAndRecordsItsFrames) {
  ReplayRecorder::Want({"run"});
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(GetParam()));
  ASSERT_NE(BallTracker::instance, nullptr);
  const DeliveryTrack& t = Bowl();
  EXPECT_EQ(t.serial, 1);
  ASSERT_TRUE(t.pitch || t.bat) << "neither pitched nor struck";
  if (t.pitch) {
    // It flew straight at the marker.
    EXPECT_NEAR(t.pitch->x, marker.x, 0.6f);
    EXPECT_NEAR(t.pitch->z, marker.z, 0.6f);
    EXPECT_LT(t.pitch->y, 0.2f);
  }
  if (t.bat) {
    EXPECT_GT(t.bat->z, 16);
    EXPECT_LT(t.bat->z, 22);
    ASSERT_TRUE(t.shot);
    EXPECT_GE(t.shot->distance, 0);
    EXPECT_FALSE(t.stumps);
  } else {
    ASSERT_TRUE(t.stumps) << "an unhit ball crosses the stumps' plane";
    EXPECT_NEAR(t.stumps->z, 20.12f, 1e-3f);
    ASSERT_TRUE(t.projected);
    EXPECT_NEAR(t.projected->z, 20.12f, 1e-3f);
    EXPECT_FALSE(t.shot);
  }
  ASSERT_TRUE(t.contactAt);
  EXPECT_GT(*t.contactAt, 0.2f);
  EXPECT_LT(*t.contactAt, 2.0f);

  const ReplayRecorder& rec = *ReplayRecorder::instance;
  EXPECT_EQ(rec.serial(), 1);
  ASSERT_GT(rec.frameCount(), 60);
  EXPECT_NEAR(rec.FrameTime(0), 0, 1e-6);
  ExpectNear(rec.BallAt(0), t.release, 0.8f);
  for (int i = 1; i < rec.frameCount(); ++i) ASSERT_GT(rec.FrameTime(i), rec.FrameTime(i - 1));
  // Some figure (the keeper, a fielder, the striker) changes its pose during a delivery.
  ASSERT_EQ(rec.figures[0]->name(), "KeeperKit");
  bool posed = false;
  for (size_t i = 0; i < rec.figures.size(); ++i)
    posed |= rec.FigureAt(rec.frameCount() - 1, int(i)).pose > 0;
  EXPECT_TRUE(posed);
  EXPECT_LT(rec.memoryBytes(), size_t(1) << 20);
}

TEST_P(TrackedDelivery, RecordsNothingWhenNobodyAsks) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(GetParam()));
  Bowl();
  EXPECT_EQ(ReplayRecorder::instance->frameCount(), 0);
  // Only the list of whose animators to watch.
  EXPECT_LT(ReplayRecorder::instance->memoryBytes(), 1024u);
}

INSTANTIATE_TEST_SUITE_P(Roles, TrackedDelivery, ::testing::Values(kMatchBatting, kMatchBowling),
                         RoleName);

}  // namespace
}  // namespace match_test
