// A replay played in the middle of a match leaves the match as it was: the
// same simulated match, with and without a replay of one of its balls,
// gives the same report ball for ball.
#include <gtest/gtest.h>

#include <string>

#include "app/sim/match_driver.h"
#include "app/sim/report.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "presentation/ball_tracker.h"
#include "presentation/replay_director.h"
#include "presentation/replay_recorder.h"
#include "sim_fixture.h"

namespace {

struct ReplayCase {
  const char* name;
  int mode;
  bool bat;
  int afterBalls;  // the replay comes once this many deliveries have ended
  uint64_t seedFrom;
};

// The report without what a replay may change: how long the program ran.
std::string Outcome(sim::MatchRecord m, const sim::SimOptions& o) {
  m.simulatedSeconds = 0;
  return sim::ReportJson(o, {m});
}

class ReplayInMatch : public ::testing::TestWithParam<ReplayCase> {
 protected:
  ~ReplayInMatch() override { ReplayRecorder::Unwant(); }
};

TEST_P(ReplayInMatch, LeavesTheOutcomeOfTheMatchAsItWas) {
  const ReplayCase& c = GetParam();
  sim::SimOptions o;
  o.mode = c.mode;
  o.oversIndex = 0;
  o.wantBat = c.bat;
  o.botSkill = 0.8f;
  const uint64_t seed = sim_test::SeedGiving(c.mode, c.bat, c.seedFrom);
  const std::string plain = Outcome(sim::PlayMatch(o, seed), o);

  ReplayRecorder::Want({"run", "grab"});
  int ended = 0, replays = 0;
  bool wasLive = false;
  float lastPlayhead = 0;
  sim::MatchRecord replayed = sim::PlayMatch(o, seed, [&](engine::Runtime& rt) {
    ReplayDirector* d = rt.scene().FindObjectOfType<ReplayDirector>();
    if (!d || replays > 0) return false;
    bool live = d->tracker() && d->tracker()->live();
    if (wasLive && !live) ++ended;
    wasLive = live;
    if (ended < c.afterBalls || !d->CanReplay()) return false;
    const double gameTime = rt.time().time;
    const double wallTime = rt.time().unscaledTime;
    d->PlayReplay();
    EXPECT_TRUE(d->playing());
    bool behindSeen = false;
    for (int frame = 0; d->playing() && frame < 60 * 60; ++frame) {
      rt.Step(engine::kFixedFrame);
      EXPECT_EQ(rt.time().time, gameTime) << "the match is held while the replay plays";
      behindSeen |= d->pass() == ReplayDirector::Pass::BehindBowler;
      lastPlayhead = d->playhead();
    }
    EXPECT_FALSE(d->playing());
    EXPECT_TRUE(behindSeen) << "side-on, then from behind the bowler";
    EXPECT_EQ(rt.time().timeScale, 1) << "the match's own time scale is given back";
    // The bots keep time by the unscaled clock: a person who watched a replay would
    // simply play on later. Given back the seconds it took, they play the same match,
    // so any difference is the replay's doing.
    rt.time().unscaledTime = wallTime;
    ++replays;
    return false;
  });
  ASSERT_EQ(replays, 1) << "no moment to replay came";
  EXPECT_GT(lastPlayhead, 0.3f);
  EXPECT_EQ(Outcome(replayed, o), plain);
}

INSTANTIATE_TEST_SUITE_P(Matches, ReplayInMatch,
                         ::testing::Values(ReplayCase{"Batting", 2, true, 2, 7},
                                           ReplayCase{"Bowling", 2, false, 2, 8},
                                           ReplayCase{"FullMatch", 5, true, 3, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaySkip, ATapOnTheOverlayEndsItAtOnce) {
  sim::SimOptions o;
  o.mode = 2;
  o.botSkill = 0.8f;
  ReplayRecorder::Want({});
  bool skipped = false;
  sim::PlayMatch(o, 7, [&](engine::Runtime& rt) {
    ReplayDirector* d = rt.scene().FindObjectOfType<ReplayDirector>();
    if (!d || skipped || !d->CanReplay()) return false;
    d->PlayReplay();
    rt.RunFrames(5);
    EXPECT_TRUE(d->playing());
    EXPECT_TRUE(d->overlay && d->overlay->activeInHierarchy());
    d->SkipReplay();
    EXPECT_FALSE(d->playing());
    EXPECT_FALSE(d->overlay->activeInHierarchy());
    EXPECT_EQ(rt.time().timeScale, 1);
    skipped = true;
    return true;
  });
  ReplayRecorder::Unwant();
  EXPECT_TRUE(skipped);
}

}  // namespace
