// The menu bot on the real menu scene: every mode, a spread of overs and
// levels, both wishes at the toss; the settings the match then reads.
#include <array>

#include "sim_fixture.h"

namespace {

using sim_test::MenuOutcome;
using sim_test::PlayMenu;

// Overs per innings by index: mode 1's list, then that of modes 2 to 5.
constexpr std::array<int, 6> kQuickOvers{1, 3, 5, 15, 30, 60};
constexpr std::array<int, 6> kOtherOvers{2, 5, 10, 20, 30, 50};

struct Case {
  int mode;
  int oversIndex;
  int difficulty;
  bool wantBat;
};

TEST(MenuBot, EveryModeReachesTheMatchWithTheChosenSettings) {
  const Case cases[] = {
      {0, 0, 0, true},  {0, 0, 2, false}, {1, 0, 1, true}, {1, 5, 2, false}, {2, 2, 0, true},
      {2, 4, 1, false}, {3, 1, 2, false}, {4, 3, 0, true}, {5, 0, 1, true},  {5, 5, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " overs index " << c.oversIndex
                                    << " level " << c.difficulty);
    MenuOutcome o = PlayMenu(7, {c.mode, c.oversIndex, c.difficulty, c.wantBat});
    ASSERT_TRUE(o.reachedMatch);
    EXPECT_FALSE(o.modeName.empty());
    EXPECT_EQ(o.mode, c.mode);
    EXPECT_EQ(o.practice, c.mode == 0);
    EXPECT_EQ(o.complete, c.mode == 5);
    EXPECT_EQ(o.difficulty, c.difficulty);
    if (c.mode == 0) {
      EXPECT_EQ(o.overs, 0);  // practice has no overs list
    } else {
      EXPECT_EQ(o.overs, (c.mode == 1 ? kQuickOvers : kOtherOvers)[c.oversIndex]);
    }
    // The chase is batted and the defence bowled, with no toss; elsewhere a
    // lost toss makes the player bowl.
    if (c.mode == 3 || c.mode == 4) {
      EXPECT_FALSE(o.tossWon.has_value());
      EXPECT_EQ(o.bats, c.mode == 3);
    } else {
      ASSERT_TRUE(o.tossWon.has_value());
      EXPECT_EQ(o.bats, *o.tossWon && c.wantBat);
    }
  }
}

TEST(MenuBot, TheTossFallsBothWaysAcrossSeeds) {
  bool won = false, lost = false;
  for (uint64_t seed = 1; seed <= 12 && !(won && lost); ++seed) {
    MenuOutcome o = PlayMenu(seed, {1, 0, 1, true});
    ASSERT_TRUE(o.tossWon.has_value());
    (*o.tossWon ? won : lost) = true;
  }
  EXPECT_TRUE(won);
  EXPECT_TRUE(lost);
}

}  // namespace
