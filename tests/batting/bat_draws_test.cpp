// The per-ball draws: the swing distance by difficulty for either batsman,
// once a ball, and the bat speeds of the player's meter and the computer.
#include <map>

#include "bat_fixture.h"
#include "engine/ui/image.h"

namespace bat_test {
namespace {

// Checks the values drawn for a ball against fixed tables, through the Striker fixture's real
// scene. A row of shares sets the difficulty, picks the computer's or the player's draw and is
// compared with counts over many balls. The remaining tests pin single rules: one distance draw
// between two calls of ResetBat, nothing changed on an unknown difficulty, and the range of bat
// speeds. The draws read the difficulty from class-wide menu state, so it is set before they are
// called.
struct DistanceShares {
  bool playerBats;
  int difficulty;
  float late, onTime, early;  // of 20.7, 19 and 18
};

void PrintTo(const DistanceShares& c, std::ostream* os) {
  *os << (c.playerBats ? "player" : "computer") << " on difficulty " << c.difficulty;
}

class SwingDistanceDraw : public Striker, public ::testing::WithParamInterface<DistanceShares> {
 protected:
  void Draw(bool playerBats) {
    if (playerBats) {
      bat->AutomaticAiBatHitTimeForBatsman();
    } else {
      bat->AutomaticAiBatHitTime();
    }
  }
};

TEST_P(SwingDistanceDraw, FollowsItsTable) {
  const DistanceShares c = GetParam();
  MainMenu::difficultyValueToCheck = c.difficulty;
  // A share near one half has a standard error of about 0.008 over 4000 balls, so the 0.03
  // tolerance is almost four of them wide.
  constexpr int kBalls = 4000;
  std::map<float, int> seen;
  for (int i = 0; i < kBalls; ++i) {
    // Opens a new ball; without it each later draw would keep the first distance.
    bat->ResetBat();
    Draw(c.playerBats);
    ++seen[bat->AIBatToHitBallDistance];
  }
  // Has to come before the lookups below, since indexing a map adds a missing key and would raise
  // the size.
  EXPECT_EQ(seen.size(), 3u) << "only 18, 19 and 20.7";
  EXPECT_NEAR(seen[20.7f] / float(kBalls), c.late, 0.03f);
  EXPECT_NEAR(seen[19.0f] / float(kBalls), c.onTime, 0.03f);
  EXPECT_NEAR(seen[18.0f] / float(kBalls), c.early, 0.03f);
}

// Easy and hard swap over between the two batsmen.
INSTANTIATE_TEST_SUITE_P(Tables, SwingDistanceDraw,
                         ::testing::Values(DistanceShares{false, 0, 0.35f, 0.30f, 0.35f},
                                           DistanceShares{false, 1, 0.20f, 0.25f, 0.55f},
                                           DistanceShares{false, 2, 0.09f, 0.46f, 0.45f},
                                           DistanceShares{true, 0, 0.09f, 0.46f, 0.45f},
                                           DistanceShares{true, 1, 0.20f, 0.25f, 0.55f},
                                           DistanceShares{true, 2, 0.35f, 0.30f, 0.35f}));

TEST_F(Striker, DistanceIsDrawnOncePerBallByEitherDraw) {
  MainMenu::difficultyValueToCheck = 1;
  bat->AutomaticAiBatHitTime();
  // No table holds 5, so a second draw from either method would show.
  bat->AIBatToHitBallDistance = 5;
  bat->AutomaticAiBatHitTime();
  bat->AutomaticAiBatHitTimeForBatsman();
  EXPECT_EQ(bat->AIBatToHitBallDistance, 5);

  bat->ResetBat();
  bat->AutomaticAiBatHitTimeForBatsman();
  EXPECT_NE(bat->AIBatToHitBallDistance, 5) << "a new ball draws again";
}

TEST_F(Striker, UnknownDifficultyKeepsTheDistanceAndTheComputersBatSpeed) {
  MainMenu::difficultyValueToCheck = kNoDifficulty;
  bat->AIBatToHitBallDistance = 18.5f;
  bat->SetBatSpeed(12.5f);
  bat->AutomaticAiBatHitTime();
  bat->SetAutomaticBallingSpeed();
  EXPECT_EQ(bat->AIBatToHitBallDistance, 18.5f);
  EXPECT_EQ(bat->BatSpeed(), 12.5f);

  // The draw still counts as made: the swing comes at the kept distance.
  MainMenu::difficultyValueToCheck = 0;
  // Difficulty 0 has a table without 18.5, so the kept value shows that the earlier draw used up
  // this ball's turn.
  bat->AutomaticAiBatHitTime();
  EXPECT_EQ(bat->AIBatToHitBallDistance, 18.5f);
}

TEST_F(Striker, PlayersBatSpeedRunsFromNineToNineteenOverTheMeter) {
  auto* meter = Find("BatPowerFill").GetComponent<engine::Image>();
  // The speed is 9 + 10 * fill: a quarter of the meter gives 9 + 2.5 = 11.5.
  for (auto [fill, speed] : {std::pair{0.0f, 9.0f}, {0.25f, 11.5f}, {1.0f, 19.0f}}) {
    meter->SetFillAmount(fill);
    bat->setBatSpeed();
    EXPECT_FLOAT_EQ(bat->BatSpeed(), speed) << "fill " << fill;
  }
}

TEST_F(Striker, ComputersBatSpeedIsDrawnInItsDifficultysRange) {
  struct Range {
    float min, max;
  };
  const Range ranges[] = {{9, 14}, {12, 16}, {15, 19}};
  for (int d = 0; d < 3; ++d) {
    MainMenu::difficultyValueToCheck = d;
    // Both start outside all the ranges, so the first draw replaces them.
    float lowest = 100, highest = 0;
    for (int i = 0; i < 500; ++i) {
      bat->SetAutomaticBallingSpeed();
      lowest = std::min(lowest, bat->BatSpeed());
      highest = std::max(highest, bat->BatSpeed());
    }
    EXPECT_GE(lowest, ranges[d].min) << "difficulty " << d;
    EXPECT_LE(highest, ranges[d].max) << "difficulty " << d;
    // Neighbouring ranges overlap, so staying inside is not enough: the draws must also come
    // within 0.3 of both ends. Spread evenly over 9 to 14, about 30 of 500 would fall in the
    // lowest 0.3.
    EXPECT_LT(lowest, ranges[d].min + 0.3f) << "difficulty " << d;
    EXPECT_GT(highest, ranges[d].max - 0.3f) << "difficulty " << d;
  }
}

}  // namespace
}  // namespace bat_test
