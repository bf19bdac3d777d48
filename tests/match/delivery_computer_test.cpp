// The computer bowler, prepared by each ball-to-ball reset while the player
// bats, and the count of balls and overs it shares with the bowling player.
#include <set>

#include "delivery_fixture.h"

namespace match_test {
namespace {

class ComputerBowling : public DeliveryScene {
 protected:
  struct Prepared {
    int type;
    bool left;
    float bowlerX, releaseX;
    bool leftNonStriker, rightNonStriker;
  };
  Prepared Seen() {
    return {gm->BallType,          gm->BallingSide,         Position("BowlerPosition").x,
            ball->startPosition.x, Shown("NonStrikerLeft"), Shown("NonStrikerRight")};
  }
  std::string OverText() {
    rt.RunFrames(1);
    return gm->overToShow->text;
  }
};

TEST_F(ComputerBowling, KeepsTypeAndSideForAWholeOver) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(kMatchBatting));
  const float right = gm->BallingSideOrignal.x;
  const engine::Vec3 aim = gm->markerStartTouchPosition;
  std::set<int> types;
  for (int over = 0; over < 20; ++over) {
    SCOPED_TRACE(testing::Message() << "over " << over);
    // The intro's reset prepared the first ball of the first over.
    if (over > 0) gm->OnReset();
    const Prepared first = Seen();
    types.insert(first.type);
    ASSERT_GE(first.type, 0);
    ASSERT_LE(first.type, 2);
    // Straight and leg spin from the left, off spin from the right, with the
    // non-striker across the stumps from the bowler.
    EXPECT_EQ(first.left, first.type < 2);
    EXPECT_FLOAT_EQ(first.bowlerX, first.left ? -right : right);
    EXPECT_FLOAT_EQ(first.releaseX, first.left ? -right : right);
    EXPECT_EQ(first.leftNonStriker, first.left);
    EXPECT_EQ(first.rightNonStriker, !first.left);
    for (int b = 1; b <= 6; ++b) {
      if (b > 1) gm->OnReset();
      const Prepared p = Seen();
      EXPECT_EQ(p.type, first.type);
      EXPECT_EQ(p.left, first.left);
      EXPECT_FLOAT_EQ(p.bowlerX, first.bowlerX);
      EXPECT_FLOAT_EQ(p.releaseX, first.releaseX);
      EXPECT_EQ(p.leftNonStriker, first.leftNonStriker);
      EXPECT_EQ(ball->ballType, p.type);
      // A new speed and pitch point each ball, on the pitch around the marker's start.
      EXPECT_GE(gm->ballSpeedRand, 0);
      EXPECT_LE(gm->ballSpeedRand, 1);
      EXPECT_GE(ball->ballSpeed, gm->minInGameBallSpeed);
      EXPECT_LE(ball->ballSpeed, gm->maxInGameBallSpeed);
      const engine::Vec3 m = gm->marker->transform().position();
      EXPECT_LE(std::fabs(m.x - aim.x), gm->maxXValue * gm->scaleDownDragBy + 1e-5f);
      EXPECT_LE(std::fabs(m.z - aim.z), gm->maxZValue * gm->scaleDownDragBy + 1e-5f);
      EXPECT_FLOAT_EQ(m.y, aim.y);
      EXPECT_EQ(gm->BallInOver, b % 6);
      EXPECT_EQ(gm->overs, over + b / 6);
    }
    EXPECT_TRUE(gm->lastBall);
    EXPECT_FALSE(gm->BallTypeCheck) << "the next over draws again";
  }
  EXPECT_EQ(types.size(), 3u);
}

TEST_F(ComputerBowling, ItsFirstBallIsCountedBeforeItIsBowled) {
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(kMatchBatting));
  EXPECT_EQ(OverText(), "Overs: 0.0") << "during the intro";
  PlayIntro();
  EXPECT_EQ(OverText(), "Overs: 0.1");
  // A reset while the ball is in flight prepares nothing.
  Release();
  rt.RunSeconds(3.1f);
  ASSERT_TRUE(BallControllerScript::instance->IsBallThrown());
  const float speed = BallControllerScript::instance->ballSpeed;
  gm->AutomaticBallingCheck();
  EXPECT_EQ(gm->BallInOver, 1);
  EXPECT_FLOAT_EQ(BallControllerScript::instance->ballSpeed, speed);
}

// A wide on the ball that completed an over takes the count below zero; the
// re-bowled ball counts as ball 0, and six more legal balls end the next over.
TEST_F(ComputerBowling, AWideAfterTheSixthBallTakesTheCountToMinusOne) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(kMatchBatting));
  for (int b = 2; b <= 6; ++b) gm->OnReset();
  ASSERT_EQ(gm->overs, 1);
  ASSERT_EQ(gm->BallInOver, 0);
  GameManager::WideBall = true;
  gm->WideBallDecrement();
  EXPECT_EQ(OverText(), "Overs: 1.-1");
  gm->OnReset();
  EXPECT_EQ(OverText(), "Overs: 1.0");
  for (int b = 1; b <= 5; ++b) gm->OnReset();
  EXPECT_EQ(OverText(), "Overs: 1.5");
  gm->OnReset();
  EXPECT_EQ(OverText(), "Overs: 2.0");
}

TEST_F(ComputerBowling, TheBowlingPlayersSixthBallAlsoCompletesTheOver) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(kMatchBowling));
  gm->BallInOver = 5;
  Release(0.5f);
  EXPECT_EQ(gm->BallInOver, 0);
  EXPECT_EQ(gm->overs, 1);
  EXPECT_TRUE(gm->lastBall);
  GameManager::WideBall = true;
  gm->WideBallDecrement();
  EXPECT_EQ(gm->BallInOver, -1);
}

TEST_F(ComputerBowling, TheSixthBallsOutcomeStaysInTheLastBoxUntilTheStripIsWiped) {
  ASSERT_NO_FATAL_FAILURE(ReadyToBowl(kMatchBatting));
  for (int b = 2; b <= 5; ++b) gm->OnReset();
  gm->PerBollScoreShow = u'4';
  gm->EachBallScoreUpdate();
  ASSERT_EQ(gm->ScorePerBallShow[4]->text, "4") << "the fifth ball";
  const double counted = rt.time().time;
  gm->OnReset();  // prepares and counts the sixth ball
  ASSERT_TRUE(gm->lastBall);
  gm->PerBollScoreShow = u'6';
  gm->EachBallScoreUpdate();
  EXPECT_EQ(gm->ScorePerBallShow[5]->text, "6");

  std::vector<Probe> probes = {{"strip wiped", [this] {
                                  for (engine::Text* box : gm->ScorePerBallShow) {
                                    if (box->text != ".") return false;
                                  }
                                  return !gm->lastBall;
                                }}};
  Watch(
      rt, probes, [&] { return rt.time().time - counted; }, 30);
  ExpectSeenAt(probes[0], gm->nextBallduration);
}

TEST_F(ComputerBowling, SpeedDrawsByDifficulty) {
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(kMatchBatting));
  // Share of draws above 0.8 (only the fast range reaches there) and below 0.3
  // (only the slow one), from the table's chances and ranges.
  struct Case {
    int difficulty;
    float top;
    double fastShare, slowShare;
  } cases[] = {
      {0, 1.0f, 0.31 * 0.2 / 0.6, 0.69 * 0.3 / 0.8},
      {1, 0.95f, 0.21 * 0.15 / 0.65, 0.79 * 0.3 / 0.8},
      {2, 1.0f, 0.11 * 0.2 / 0.7, 0.89 * 0.3 / 0.8},
  };
  const int n = 6000;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty);
    MainMenu::difficultyValueToCheck = c.difficulty;
    int fast = 0, slow = 0;
    float highest = 0;
    for (int i = 0; i < n; ++i) {
      gm->BallsSpeedDeclarationAccordingToDifficulty();
      const float r = gm->ballSpeedRand;
      ASSERT_GE(r, 0);
      ASSERT_LE(r, c.top);
      highest = std::max(highest, r);
      if (r > 0.8f) ++fast;
      if (r < 0.3f) ++slow;
    }
    EXPECT_GT(highest, c.top - 0.02f) << "the fast range is used to its top";
    EXPECT_NEAR(static_cast<double>(fast) / n, c.fastShare, c.fastShare * 0.35);
    EXPECT_NEAR(static_cast<double>(slow) / n, c.slowShare, c.slowShare * 0.2);
  }
  MainMenu::difficultyValueToCheck = 3;
  gm->ballSpeedRand = 0.42f;
  gm->BallsSpeedDeclarationAccordingToDifficulty();
  EXPECT_FLOAT_EQ(gm->ballSpeedRand, 0.42f) << "an unknown difficulty keeps the last draw";
}

}  // namespace
}  // namespace match_test
