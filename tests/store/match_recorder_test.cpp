// The window game's recorder on a match the bots play headless: a match that
// reaches its result is saved whole, once; one left half way is not.
#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/ball_outcome.h"
#include "app/sim/match_driver.h"
#include "app/store/match_recorder.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

struct Played {
  sim::MatchRecord bots;
  store::RecordBook book;
  int saved = 0;
};

// `stopAfter` frames of the match scene, or the whole match when 0.
Played Play(int mode, bool bat, int stopAfter = 0) {
  std::ostringstream said;
  store::MatchKeeper keeper(store::Store::InMemory(), said);
  store::MatchRecorder recorder(keeper, 11);
  sim::SimOptions o;
  o.mode = mode;
  o.wantBat = bat;
  int matchFrames = 0;
  Played p;
  p.bots = sim::PlayMatch(o, 11, [&](engine::Runtime& rt) {
    recorder.AfterFrame(rt);
    if (rt.scene().name() == "Cricket") ++matchFrames;
    return stopAfter > 0 && matchFrames >= stopAfter;
  });
  p.book = keeper.store().ReadRecordBook();
  p.saved = recorder.saved();
  EXPECT_EQ(said.str(), "");
  return p;
}

TEST(MatchRecorder, AFinishedMatchIsSavedWholeOnce) {
  struct Case {
    int mode;
    bool bat;
  };
  for (const Case c : {Case{3, true}, Case{1, false}, Case{5, true}}) {
    SCOPED_TRACE(c.mode);
    Played p = Play(c.mode, c.bat);
    ASSERT_TRUE(p.bots.finished) << p.bots.unfinishedReason;
    // The bots stop on the result panel a moment after it shows.
    EXPECT_EQ(p.saved, 1);
    ASSERT_EQ(p.book.recent.size(), 1u);
    const store::MatchLine& m = p.book.recent[0];
    EXPECT_EQ(m.mode, c.mode);
    EXPECT_EQ(m.seed, 11);
    EXPECT_EQ(m.won, sim::PlayerWon(p.bots).value_or(false));
    ASSERT_EQ(m.innings.size(), p.bots.innings.size());
    for (size_t i = 0; i < m.innings.size(); ++i) {
      ASSERT_EQ(m.innings[i].balls.size(), p.bots.innings[i].balls.size());
      EXPECT_EQ(m.innings[i].runs, p.bots.innings[i].runs);
      for (size_t b = 0; b < m.innings[i].balls.size(); ++b)
        EXPECT_EQ(m.innings[i].balls[b].character, p.bots.innings[i].balls[b].character);
    }
  }
}

TEST(MatchRecorder, AMatchLeftHalfWayIsNotAResult) {
  Played p = Play(3, true, 600);
  EXPECT_FALSE(p.bots.finished);
  EXPECT_EQ(p.saved, 0);
  EXPECT_EQ(p.book.matches, 0);
}

}  // namespace
