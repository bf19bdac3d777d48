// Targets and simulated replies: which formula each role and level draws from,
// over many seeds, the first team's figures of a chase and the target line.
#include <algorithm>
#include <climits>

#include "innings_fixture.h"

namespace match_test {
namespace {

// Both ends are included, whereas the rules give half-open ranges; each formula below therefore
// takes 1 off an upper end.
struct Bounds {
  int low;
  int high;  // included
  bool operator==(const Bounds&) const = default;
};

// Lets a failed comparison print the two ranges.
std::ostream& operator<<(std::ostream& os, const Bounds& b) {
  return os << "[" << b.low << ", " << b.high << "]";
}

// R[a, f x Max) + p x N + R[b, c), as the rules write them.
Bounds FormulaA(int max, int n) {
  return {-2 + 4 * n + 0, max - 1 + 4 * n + 4};
}
// The first draw reaches up to twice Max and each over is worth 5. With Max 10 and 2 overs: low -1
// + 10 + 5 = 14, high 19 + 10 + 9 = 38.
Bounds FormulaB(int max, int n) {
  return {-1 + 5 * n + 5, 2 * max - 1 + 5 * n + 9};
}
// The hardest range, up to three times Max. With Max 10 and 2 overs: low 0 + 10 + 6 = 16, high 29
// + 10 + 8 = 47.
Bounds FormulaC(int max, int n) {
  return {0 + 5 * n + 6, 3 * max - 1 + 5 * n + 8};
}
// As `FormulaB` but with a second draw of 4 to 7 in place of 5 to 9, so the range begins 1 lower
// and ends 2 lower.
Bounds ReplyMedium(int max, int n) {
  return {-1 + 5 * n + 4, 2 * max - 1 + 5 * n + 7};
}

// An end of a range comes up when both draws of a formula fall on their extremes together, which
// is rare. With too few seeds the range seen would be narrower than the formula's and the exact
// comparisons would fail.
constexpr int kDraws = 3000;

// The smallest and largest of `draw()` over many seeds.
template <class Draw>
Bounds Spread(engine::Runtime& rt, Draw draw) {
  // Starts inside out, so that the first value drawn replaces both ends.
  Bounds seen{INT_MAX, INT_MIN};
  for (int seed = 1; seed <= kDraws; ++seed) {
    // Seeding before each draw makes the values the same on every run of the test.
    rt.random().Seed(static_cast<uint64_t>(seed));
    int v = draw();
    seen.low = std::min(seen.low, v);
    seen.high = std::max(seen.high, v);
  }
  return seen;
}

using TargetTest = InningsScene;

TEST_F(TargetTest, ChaseAndDefenceDrawFromTheFormulaOfTheirRoleAndLevel) {
  struct Case {
    int mode;
    bool bats;
    int difficulty;
    Bounds (*formula)(int, int);
  };
  // The level works in opposite directions for the two roles: a harder game gives the batting
  // player more to chase (A to C) and the bowling player less to defend (C to A).
  const Case cases[] = {
      {3, true, 0, FormulaA},  {3, true, 1, FormulaB},  {3, true, 2, FormulaC},
      {4, false, 0, FormulaC}, {4, false, 1, FormulaB}, {4, false, 2, FormulaA},
  };
  // Two lengths check the share of the overs as well: from 2 to 20 overs the low end of `FormulaA`
  // must rise by 4 x 18 = 72.
  for (int overs : {2, 20}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message()
                   << "mode " << c.mode << ", level " << c.difficulty << ", " << overs << " overs");
      ASSERT_NO_FATAL_FAILURE(StartMatch({c.mode, overs, c.difficulty, c.bats}));
      EXPECT_TRUE(MainMenu::isTargetSet);
      Bounds seen = Spread(rt, [&] {
        gm->targetSetAtStart();
        return MainMenu::TargetScore;
      });
      // Max is read from the running game, so the test holds for whatever value the scene gives
      // it.
      EXPECT_EQ(seen, c.formula(gm->MaxTargetScore, overs));
      // The line must match the last of the draws, which shows that the text is written anew with
      // each target.
      EXPECT_EQ(TextOf("TargetScoreDisplay"),
                "Target Score: " + std::to_string(MainMenu::TargetScore));
    }
  }
}

TEST_F(TargetTest, ChaseFillsTheFirstTeamsFiguresFromTheTarget) {
  struct Case {
    int overs;
    Bounds wickets;
  };
  // The lengths sit on both sides of each change of range: 4 and 5, 14 and 15, 34 and 35.
  const Case cases[] = {{2, {0, 1}},  {4, {0, 1}},  {5, {0, 3}},  {14, {0, 3}}, {15, {1, 5}},
                        {20, {1, 5}}, {34, {1, 5}}, {35, {2, 8}}, {50, {2, 8}}};
  ASSERT_NO_FATAL_FAILURE(StartMatch({3, 2, 1, true}));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.overs << " overs");
    // The length is changed in place, without a new start, because `targetSetAtStart` reads it at
    // each call.
    MainMenu::oversValueToCheck = c.overs;
    Bounds seen = Spread(rt, [&] {
      gm->targetSetAtStart();
      EXPECT_EQ(GameManager::TeamFirstCountryGameOverScore, MainMenu::TargetScore - 1);
      EXPECT_EQ(GameManager::TeamFirstOversPlayedGameOver, c.overs);
      // The wickets are handed back, so here the spread is that of the wickets, while the score
      // and overs are checked at each draw.
      return GameManager::TeamFirstWicketGameOverTaken;
    });
    EXPECT_EQ(seen, c.wickets);
  }
}

TEST_F(TargetTest, WithoutATargetTheLineSaysWhoBatsFirst) {
  struct Case {
    int mode;
    bool bats;
    const char* line;
  };
  const Case cases[] = {
      {1, true, "you are Playing First"},
      {2, false, "Opponent is Playing First"},
      {5, true, "you are Playing First"},
      {5, false, "Opponent is Playing First"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_NO_FATAL_FAILURE(StartMatch({c.mode, 2, 0, c.bats}));
    EXPECT_EQ(TextOf("TargetScoreDisplay"), c.line);
    EXPECT_FALSE(MainMenu::isTargetSet);
    // The score must still hold its untouched value; a generated first innings would have
    // overwritten it.
    EXPECT_EQ(GameManager::TeamFirstCountryGameOverScore, -100) << "nothing generated";
  }
}

TEST_F(TargetTest, SecondInningsShowsTheTargetItCarriesOver) {
  // These values belong to the classes and outlive a scene. They are cleared first and then filled
  // by hand before loading, so that the scene comes up as the second innings of a complete match.
  ResetClassWideState();
  MainMenu::modeValueToCheck = 5;
  MainMenu::CompleteMatch = true;
  MainMenu::oversValueToCheck = 2;
  MainMenu::isTargetSet = true;
  MainMenu::TargetScore = 37;
  ASSERT_TRUE(rt.scenes().LoadNow("Cricket"));
  rt.RunFrames(1);
  EXPECT_EQ(TextOf("TargetScoreDisplay"), "Target Score: 37");
  // Carried over, not drawn again: setting up the scene must leave 37 as it is.
  EXPECT_EQ(MainMenu::TargetScore, 37);
}

TEST_F(TargetTest, PracticeShowsNoTargetLine) {
  ASSERT_NO_FATAL_FAILURE(StartMatch({0, 2, 0, true}));
  // The text is compared with itself a second later, so the test does not depend on what the scene
  // holds there.
  const std::string before = TextOf("TargetScoreDisplay");
  rt.RunSeconds(1);
  EXPECT_EQ(TextOf("TargetScoreDisplay"), before);
  EXPECT_FALSE(MainMenu::isTargetSet);
}

// Modes 1 and 2: the played innings becomes the target and the other side's
// score is drawn by level alone, whichever side the player took.
TEST_F(TargetTest, SingleInningsSimulatesTheReplyByLevel) {
  struct Case {
    int difficulty;
    Bounds (*formula)(int, int);
  };
  const Case cases[] = {{0, FormulaA}, {1, ReplyMedium}, {2, FormulaC}};
  for (int mode : {1, 2}) {
    for (bool bats : {true, false}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << (bats ? " batting" : " bowling")
                                        << ", level " << c.difficulty);
        // The modes get different lengths so that the overs in the formula are seen to count:
        // `FormulaA` begins at 58 for 15 overs and at 78 for 20.
        const int overs = mode == 1 ? 15 : 20;
        ASSERT_NO_FATAL_FAILURE(StartMatch({mode, overs, c.difficulty, bats}));
        SetRuns(27);
        gm->Wickets = 1;
        gm->overs = 3;
        // The wicket has ended the innings, and this frame turns its 27 runs into the first team's
        // figures and a target of 28.
        rt.RunFrames(1);
        EXPECT_TRUE(MainMenu::isTargetSet);
        EXPECT_EQ(MainMenu::TargetScore, 28);
        EXPECT_EQ(GameManager::TeamFirstCountryGameOverScore, 27);
        EXPECT_EQ(GameManager::TeamFirstOversPlayedGameOver, 3);
        EXPECT_EQ(GameManager::TeamFirstWicketGameOverTaken, 1);
        EXPECT_EQ(TextOf("TargetScoreDisplay"), "Target Score: 28");

        // `Spread` follows a single value, the score, so the range of the wickets is gathered
        // beside it.
        Bounds wickets{INT_MAX, INT_MIN};
        Bounds seen = Spread(rt, [&] {
          // Called directly for each seed: it draws the reply again without another innings.
          gm->targetToSet();
          EXPECT_EQ(gm->SecondTeamCountryGameOverScore, gm->scoreMadeByPlayerAI);
          EXPECT_EQ(gm->SecondTeamOversPlayedGameOver, overs);
          wickets.low = std::min(wickets.low, gm->SecondTeamWicketGameOverTaken);
          wickets.high = std::max(wickets.high, gm->SecondTeamWicketGameOverTaken);
          return gm->scoreMadeByPlayerAI;
        });
        EXPECT_EQ(seen, c.formula(gm->MaxTargetScore, overs));
        EXPECT_EQ(wickets, (Bounds{0, 1}));
      }
    }
  }
}

}  // namespace
}  // namespace match_test
