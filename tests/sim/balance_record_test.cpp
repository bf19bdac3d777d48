// What the balance report reads from a match: the shot the batting bot aimed
// (one fixed shot when asked), and how far a struck ball carried.
#include <gtest/gtest.h>

#include <string>

#include "app/bots/shot_table.h"
#include "app/sim/match_driver.h"

namespace {

TEST(FixedShot, NamesAreTheShotsAlongTheGroundOrLofted) {
  struct Case {
    const char* name;
    bool found;
    const char* shot;
    bool lofted;
  };
  for (const Case& c : {
           Case{"straight drive", true, "straight drive", false},
           Case{"lofted pull", true, "pull", true},
           Case{"lofted leg glance", true, "leg glance", true},
           Case{"lofted", false, "", false},
           Case{"hook", false, "", false},
           Case{"Pull", false, "", false},
       }) {
    std::optional<bots::FixedShot> f = bots::FindShot(c.name);
    ASSERT_EQ(f.has_value(), c.found) << c.name;
    if (!f) continue;
    EXPECT_STREQ(bots::kShots[f->shot].name, c.shot) << c.name;
    EXPECT_EQ(f->lofted, c.lofted) << c.name;
  }
}

// The chase always bats; its first innings is the bot's.
sim::InningsRecord Chase(uint64_t seed, std::optional<bots::FixedShot> shot) {
  sim::SimOptions o;
  o.mode = 3;
  o.oversIndex = 1;
  o.fixedShot = shot;
  sim::MatchRecord m = sim::PlayMatch(o, seed);
  EXPECT_TRUE(m.finished) << m.unfinishedReason;
  return m.innings.empty() ? sim::InningsRecord{} : m.innings.front();
}

TEST(FixedShot, TheBotPlaysOnlyThatShot) {
  for (const char* name : {"lofted straight drive", "cover drive"}) {
    sim::InningsRecord in = Chase(21, bots::FindShot(name));
    ASSERT_FALSE(in.balls.empty()) << name;
    for (const sim::BallRecord& b : in.balls) EXPECT_EQ(b.shot, name);
  }
}

TEST(Carry, ASixCarriesPastTheRopeAndAGroundedBallHasNone) {
  int sixes = 0;
  for (uint64_t seed = 1; seed < 40 && sixes < 3; ++seed) {
    for (const sim::BallRecord& b : Chase(seed, bots::FindShot("lofted straight drive")).balls) {
      if (!b.struck) {
        EXPECT_FALSE(b.carry) << "seed " << seed;
      }
      if (b.sixes == 0) continue;
      ++sixes;
      ASSERT_TRUE(b.carry) << "seed " << seed;
      // The striker stands 9 m behind the middle of a ground at least 60 m across.
      EXPECT_GT(*b.carry, 60) << "seed " << seed;
    }
  }
  EXPECT_GE(sixes, 1);
}

}  // namespace
