// The ball's stage as the innings end waits on it, and the strip's box for each
// point of an over.
#include <gtest/gtest.h>

#include "match/ball_in_play.h"
#include "match/scoreboard_text.h"

namespace {

TEST(BallInPlay, TheInningsWaitsForItsLastBallToEnd) {
  struct Case {
    const char* name;
    void (*steps)(BallInPlay&);
    bool wicket;
    bool over;
    bool ended;
  };
  const Case cases[] = {
      {"no ball yet", [](BallInPlay&) {}, false, true, false},
      {"released", [](BallInPlay& b) { b.Release(); }, false, false, false},
      {"released, with a wicket", [](BallInPlay& b) { b.Release(); }, true, false, false},
      {"released and reset", [](BallInPlay& b) { b.Release(), b.Reset(); }, false, true, true},
      {"prepared: still to be played", [](BallInPlay& b) { b.Prepare(); }, false, false, false},
      {"prepared after the wicket", [](BallInPlay& b) { b.Prepare(); }, true, true, false},
      {"prepared and reset unreleased", [](BallInPlay& b) { b.Prepare(), b.Reset(); }, false, true,
       false},
      {"ended, then the next prepared", [](BallInPlay& b) { b.Release(), b.Reset(), b.Prepare(); },
       false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BallInPlay ball;
    c.steps(ball);
    EXPECT_EQ(ball.LastBallOver(c.wicket), c.over);
    EXPECT_EQ(ball.HasEnded(), c.ended);
  }
}

TEST(ScoreboardText, TheStripBoxFollowsTheCountThatHasMovedOn) {
  struct Case {
    int ballInOver;
    bool lastBall;
    int box;
  };
  const Case cases[] = {
      {0, false, -1},  // nothing counted yet this over
      {1, false, 0},  {2, false, 1},
      {5, false, 4},  {0, true, 5},  // the sixth ball, the count wrapped
      {1, true, 5},                  // an extra after the sixth, before the strip is wiped
      {6, false, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(scoreboard::StripBox(c.ballInOver, c.lastBall), c.box)
        << c.ballInOver << (c.lastBall ? " last" : "");
  }
}

TEST(ScoreboardText, ReadOutsKeepTheirWording) {
  EXPECT_EQ(scoreboard::OversText(3, 2), "Overs: 3.2");
  EXPECT_EQ(scoreboard::ScoreText(27, 1), "27 - 1");
  EXPECT_EQ(scoreboard::TargetText(42), "Target Score: 42");
  EXPECT_EQ(scoreboard::BallSpeedText(131.5f), "Ball Speed: 131.5km/h");
}

}  // namespace
