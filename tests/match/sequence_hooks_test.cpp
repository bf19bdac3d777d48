// The intro and the cut-scenes: while they play the playing objects are
// hidden, and each showing ends in exactly one reset.
#include "cricket_fixture.h"

namespace match_test {
namespace {

TEST_F(CricketScene, IntroHidesThePlayAndItsEndPreparesTheFirstBall) {
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(kMatchBowling));
  GameManager::ThrowButtonPressed = true;
  Obj("Bowler").SetActive(true);
  const int before = ReadyCrossFades();

  rt.RunSeconds(kIntroLength - 0.1f);
  EXPECT_FALSE(Shown("Cricketgame"));
  EXPECT_TRUE(Shown("TimeLineStadiumAtStart"));
  EXPECT_EQ(ReadyCrossFades(), before) << "no reset before the intro ends";

  rt.RunSeconds(0.2f);
  EXPECT_TRUE(Shown("Cricketgame"));
  EXPECT_FALSE(Shown("TimeLineStadiumAtStart"));
  EXPECT_FALSE(GameManager::ThrowButtonPressed);
  EXPECT_FALSE(Shown("Bowler"));
  EXPECT_EQ(ReadyCrossFades(), before + 1);
  rt.RunSeconds(5);
  EXPECT_EQ(ReadyCrossFades(), before + 1);
}

// Every sequence resets once per showing, however often it is shown.
TEST_F(CricketScene, EachShowingOfASequenceEndsInOneReset) {
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(kMatchBatting));
  PlayIntro();
  for (const char* sequence :
       {"TimeLineStadiumAtStart", "BoundryCutScene", "OutAnimationToPlay", "NoBallCutScene"}) {
    SCOPED_TRACE(sequence);
    for (int showing = 0; showing < 2; ++showing) {
      GameManager::ThrowButtonPressed = true;
      const int before = ReadyCrossFades();
      Obj(sequence).SetActive(true);
      EXPECT_FALSE(Shown("Cricketgame"));
      rt.RunSeconds(3.5f);
      if (Shown(sequence)) rt.RunSeconds(1);  // the intro is longer
      EXPECT_FALSE(Shown(sequence));
      EXPECT_TRUE(Shown("Cricketgame"));
      EXPECT_FALSE(GameManager::ThrowButtonPressed);
      EXPECT_EQ(ReadyCrossFades(), before + 1);
    }
  }
}

// A sequence hidden before its end (the release hides the intro) resets nothing.
TEST_F(CricketScene, SequenceHiddenMidPlayDoesNotReset) {
  ASSERT_NO_FATAL_FAILURE(LoadAndStart(kMatchBowling));
  const int before = ReadyCrossFades();
  rt.RunSeconds(1);
  Obj("TimeLineStadiumAtStart").SetActive(false);
  rt.RunSeconds(kIntroLength);
  EXPECT_EQ(ReadyCrossFades(), before);
}

}  // namespace
}  // namespace match_test
