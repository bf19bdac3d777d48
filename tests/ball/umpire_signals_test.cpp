// The umpire's signals, started by the real events that call them: the running
// score goes, the camera cuts to the umpire, he gestures, and a cut-scene or
// the reset follows, each at its time.
#include <functional>

#include "ball_scene.h"

namespace ball_test {
namespace {

constexpr double kFrame = 1.0 / 60;

// Seconds from the signal's start to each of its steps; -1: not seen.
struct Timeline {
  double canvasHidden = -1, umpireCamera = -1, gesture = -1, last = -1;
};

class UmpireSignals : public BallScene {
 protected:
  Timeline Record(const char* gesture, const std::function<bool()>& lastStep, float limit) {
    Timeline t;
    const double start = rt.time().time;
    for (;;) {
      const double now = rt.time().time - start;
      auto first = [&](double& at, bool seen) {
        if (at < 0 && seen) at = now;
      };
      first(t.canvasHidden, !Shown("battingRunsCanvas"));
      first(t.umpireCamera, Shown("umpireCam") && !Shown("MainCam") && !Shown("BowlerCam"));
      first(t.gesture, Flag("Umpire", gesture));
      first(t.last, lastStep());
      if (t.last >= 0 || now > limit) return t;
      rt.RunFrames(1);
    }
  }
  void StumpsOnANoBall() {
    ball->firstBounce = true;
    Launch({0.6f, 0.35f, 20.12f}, {-12, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return rt.scheduler().CountOwnedBy(ball) > 0; }, 0.2f));
  }
};

TEST_F(UmpireSignals, EachStepComesAtItsTime) {
  struct Case {
    const char* name;
    const char* gesture;
    const char* lastShows;  // the cut-scene; none for the wide, whose last step resets
    Timeline expected;
  } cases[] = {
      {"four", "four", "BoundryCutScene", {0, 1, 2, 5}},
      {"six", "six", "BoundryCutScene", {0, 0.5, 1.5, 4.5}},
      {"out", "out", "OutAnimationToPlay", {0, 1, 2, 5}},
      {"no-ball", "noball", "NoBallCutScene", {-1, 1, 2, 5}},
      {"wide", "wide", nullptr, {-1, 0.5, 1.5, 4.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NO_FATAL_FAILURE(StartMatch());
    const std::string name = c.name;
    if (name == "four" || name == "six") {
      Strike(Kind::Legal, {-0.3f, 0.04f, 19},
             name == "four" ? kDriveThroughTheGap : Vec3{0, 25, -30});
      ASSERT_TRUE(RunUntil([] { return BallControllerScript::boundryHitCheck != 0; }, 6));
    } else if (name == "out") {
      BeginDelivery(Kind::Legal);
      ball->PlayUmpireOutSignal();
    } else if (name == "no-ball") {
      BeginDelivery(Kind::NoBall);
      ball->ThrowBall();
      ASSERT_NO_FATAL_FAILURE(StumpsOnANoBall());
    } else {
      Bowl(Kind::Legal, {-1.1f, 0.005f, 15});
      ASSERT_TRUE(RunUntil([] { return GameManager::WideBall; }, 2));
    }
    const int runs = gm->runs;
    const Timeline t = Record(
        c.gesture, [&] { return c.lastShows ? Shown(c.lastShows) : BallEnded(); }, 6);
    EXPECT_NEAR(t.canvasHidden, c.expected.canvasHidden, kFrame / 2);
    EXPECT_NEAR(t.umpireCamera, c.expected.umpireCamera, kFrame / 2);
    EXPECT_NEAR(t.gesture, c.expected.gesture, kFrame / 2);
    EXPECT_NEAR(t.last, c.expected.last, kFrame / 2);
    // Each gesture stands alone among the boundary and dismissal signs.
    for (const char* other : {"four", "six", "out"}) {
      if (std::string(other) == c.gesture) continue;
      EXPECT_FALSE(Flag("Umpire", other)) << other;
    }
    if (name == "out") {
      gm->totalRuns();
      EXPECT_EQ(gm->Wickets, 0) << "the entry alone scores nothing";
      EXPECT_EQ(gm->runs, runs);
      EXPECT_TRUE(ball->noBallAnimationOneTime);
    }
    ExpectEndsWithin(gm->nextBallduration + 1);
    EXPECT_TRUE(Shown("MainCam"));
    EXPECT_FALSE(Shown("umpireCam"));
    EXPECT_FALSE(Flag("Umpire", c.gesture)) << "cleared by the reset";
  }
}

TEST_F(UmpireSignals, NoBallSignalAfterACompletedOutSignalDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  BeginDelivery(Kind::NoBall);
  // A run-out on the no-ball: its signal runs to the end.
  ball->PlayUmpireOutSignal();
  ASSERT_TRUE(RunUntil([&] { return Shown("OutAnimationToPlay"); }, 5.2f));
  Obj("umpireCam").SetActive(false);
  Obj("MainCam").SetActive(true);
  Launch({0.6f, 0.35f, 20.12f}, {-12, 0, 0});
  ball->firstBounce = true;
  rt.RunFrames(6);
  EXPECT_EQ(rt.scheduler().CountOwnedBy(ball), 0) << "ended at its first step";
  // Up to the out cut-scene's reset nothing of the no-ball signal shows.
  for (int i = 0; i < 200 && !BallEnded(); ++i) {
    rt.RunFrames(1);
    ASSERT_FALSE(Shown("umpireCam"));
    ASSERT_FALSE(Flag("Umpire", "noball"));
    ASSERT_FALSE(Shown("NoBallCutScene"));
  }
  EXPECT_TRUE(BallEnded());
  EXPECT_EQ(gm->NoBallScore, 0);
}

TEST_F(UmpireSignals, CameraCutHidesTheOtherRigs) {
  ASSERT_NO_FATAL_FAILURE(StartMatch());
  Obj("BowlerCam").SetActive(true);
  gm->UmpireCamSwitch();
  EXPECT_FALSE(Shown("MainCam"));
  EXPECT_FALSE(Shown("BowlerCam"));
  EXPECT_TRUE(Shown("umpireCam"));
  gm->OnReset();
  EXPECT_TRUE(Shown("MainCam"));
  EXPECT_FALSE(Shown("umpireCam"));
}

}  // namespace
}  // namespace ball_test
