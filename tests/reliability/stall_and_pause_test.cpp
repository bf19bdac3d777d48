// A frame that takes seconds, or a pause at any moment of a delivery, does not
// change the ball. The engine counts a stalled frame as a third of a second,
// so a 5 s stall is exactly a 1/3 s frame, played as twenty 1/60 s frames: the
// ball after it has the same path, outcome and scoreboard as without it. A
// pause and resume leaves every position the same at equal game time.
#include <algorithm>

#include "delivery_recorder.h"
#include "match/class_wide_state.h"

namespace reliability {
namespace {

using match_test::Role;

const Role kRoles[] = {match_test::kMatchBowling, match_test::kMatchBatting,
                       match_test::kPracticeBowling};

// Frames after the release at which to interrupt: the run-up, the release at
// 3 s, the flight and the pitch, the hit or the take, the fielding.
constexpr int kMoments[] = {0, 60, 150, 178, 184, 190, 200, 215, 240, 300, 420};

class Interrupted : public ::testing::TestWithParam<Role> {
 protected:
  void SetUp() override {
    baseline = PlayDelivery(GetParam());
    ASSERT_TRUE(baseline.ended) << "the delivery never ended";
  }
  void TearDown() override { ResetClassWideState(); }
  DeliveryRecord baseline;
};

TEST_P(Interrupted, AStalledFrameCountsAsAThirdOfASecondAndKeepsTheBall) {
  for (int moment : kMoments) {
    if (moment >= static_cast<int>(baseline.path.size())) continue;
    SCOPED_TRACE(::testing::Message() << "stalled " << moment << " frames after the release");
    DeliveryRecord stalled =
        PlayDelivery(GetParam(), moment, [](engine::Runtime& rt, GameManager&) { rt.Step(5.0f); });
    DeliveryRecord clamped =
        PlayDelivery(GetParam(), moment,
                     [](engine::Runtime& rt, GameManager&) { rt.Step(engine::kMaxFrameTime); });
    EXPECT_EQ(stalled.path, clamped.path);
    EXPECT_EQ(stalled.end, clamped.end);
    EXPECT_TRUE(stalled.ended);
    EXPECT_EQ(stalled.end, baseline.end) << "baseline " << baseline.end;
    // The stall is played as the frames it stands for: one sample for the
    // baseline's 20, and every position the same at equal game time.
    std::vector<BallSample> expected = baseline.path;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): counted as the runtime counts frames
    const int framesInStall = static_cast<int>(engine::kMaxFrameTime / engine::kFixedFrame + 0.5f);
    expected.erase(
        expected.begin() + moment,
        expected.begin() + std::min<size_t>(expected.size(), moment + framesInStall - 1));
    EXPECT_EQ(stalled.path, expected);
  }
}

TEST_P(Interrupted, PauseAndResumeAtAnyMomentKeepEveryPosition) {
  for (int moment : kMoments) {
    if (moment >= static_cast<int>(baseline.path.size())) continue;
    SCOPED_TRACE(::testing::Message() << "paused " << moment << " frames after the release");
    double pausedAt = -1;
    DeliveryRecord paused =
        PlayDelivery(GetParam(), moment, [&](engine::Runtime& rt, GameManager& gm) {
          gm.PauseButton();
          pausedAt = rt.time().time;
          rt.RunSeconds(2.5f);
          EXPECT_EQ(rt.time().time, pausedAt) << "game time ran while paused";
          gm.ResumeButton();
          rt.Step(engine::kFixedFrame);
        });
    ASSERT_TRUE(paused.ended);
    // The pause and the frame after it stand for one frame of the baseline.
    EXPECT_EQ(paused.path, baseline.path);
    EXPECT_EQ(paused.end, baseline.end);
  }
}

INSTANTIATE_TEST_SUITE_P(Roles, Interrupted, ::testing::ValuesIn(kRoles), match_test::RoleName);

}  // namespace
}  // namespace reliability
