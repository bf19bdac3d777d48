// Timed sequences and scheduled calls on the engine's clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

using engine::Coroutine;
using engine::WaitForSeconds;

// A component whose sequences write what they do into log, so the tests read order and timing from
// the text instead of looking inside the scheduler.
struct Host : engine::Behaviour {
  std::vector<std::string> log;
  engine::CoroutineHandle self;

  // The name is taken by value, so the coroutine keeps its own copy while it waits. A reference to
  // the caller's temporary string would dangle once StartCoroutine's statement had ended.
  Coroutine Steps(std::string name, float wait) {
    log.push_back(name + ":begin");
    co_await WaitForSeconds{wait};
    log.push_back(name + ":end@" + std::to_string(engine::time().frameCount));
  }
  Coroutine StopsEveryone() {
    co_await WaitForSeconds{1};
    // This stops the very routine that is running, along with the component's others. The current
    // step still goes on to its next co_await, so "after-stop" is logged and "never" is not.
    StopAllCoroutines();
    // Stopping itself ends the routine at its next wait, not in the middle of this step.
    log.push_back("after-stop");
    co_await WaitForSeconds{1};
    log.push_back("never");
  }
  Coroutine Frames() {
    for (int i = 0; i < 3; ++i) {
      log.push_back("frame" + std::to_string(engine::time().frameCount));
      // Waits for a frame and not for a length of time, so it moves on even with timeScale at 0.
      co_await engine::NextFrame{};
    }
  }
};

class Sequences : public ::testing::Test {
 protected:
  engine::Runtime rt;
  // Set up from rt, so it has to stay declared after it: members are initialised in the order of
  // declaration.
  Host& host = rt.scene().CreateObject("host").AddComponent<Host>();
};

TEST_F(Sequences, StartingRunsToTheFirstWaitAtOnce) {
  host.StartCoroutine(host.Steps("a", 3));
  EXPECT_EQ(host.log, (std::vector<std::string>{"a:begin"}));
}

TEST_F(Sequences, WaitEndsOnTheFrameItsTimeIsReached) {
  host.StartCoroutine(host.Steps("a", 3));
  // At 60 frames a second, 3 s is 180 frames. 179 frames stop one short, and the single frame
  // after them must end the wait.
  rt.RunFrames(179);
  EXPECT_EQ(host.log.size(), 1u);
  rt.RunFrames(1);
  ASSERT_EQ(host.log.size(), 2u);
  EXPECT_EQ(host.log[1], "a:end@180");
}

TEST_F(Sequences, TimeScaleZeroHoldsWaits) {
  host.StartCoroutine(host.Steps("a", 1));
  rt.RunFrames(30);
  rt.time().timeScale = 0;
  // The 1 s wait is half done after 30 frames. These 600 frames add no scaled time, so the last 30
  // frames are just what completes it.
  rt.RunFrames(600);
  EXPECT_EQ(host.log.size(), 1u) << "a paused game holds its sequences";
  rt.time().timeScale = 1;
  rt.RunFrames(30);
  EXPECT_EQ(host.log.size(), 2u) << "and resumes them where they were";
}

TEST_F(Sequences, StopByHandleStopsOnlyThatSequence) {
  auto a = host.StartCoroutine(host.Steps("a", 1));
  auto b = host.StartCoroutine(host.Steps("b", 1));
  auto c = host.StartCoroutine(host.Steps("c", 1));
  host.StopCoroutine(b);
  EXPECT_TRUE(rt.scheduler().IsRunning(a));
  EXPECT_TRUE(rt.scheduler().IsRunning(c));
  rt.RunFrames(61);
  EXPECT_EQ(host.log,
            (std::vector<std::string>{"a:begin", "b:begin", "c:begin", "a:end@60", "c:end@60"}));
  EXPECT_FALSE(rt.scheduler().IsRunning(a));
  EXPECT_FALSE(rt.scheduler().IsRunning(b));
  EXPECT_FALSE(rt.scheduler().IsRunning(c));
}

TEST_F(Sequences, StopAllFromInsideFinishesTheCurrentStep) {
  host.StartCoroutine(host.Steps("x", 5));
  host.StartCoroutine(host.StopsEveryone());
  // 400 frames are well past the 300 that x's 5 s wait would take, so an x that had survived the
  // stop would have logged its end.
  rt.RunFrames(400);
  EXPECT_EQ(host.log, (std::vector<std::string>{"x:begin", "after-stop"}));
  EXPECT_EQ(rt.scheduler().CountOwnedBy(&host), 0);
}

TEST_F(Sequences, StopAllLeavesOtherComponentsAlone) {
  Host& other = rt.scene().CreateObject("other").AddComponent<Host>();
  host.StartCoroutine(host.Steps("a", 1));
  other.StartCoroutine(other.Steps("b", 1));
  host.StopAllCoroutines();
  rt.RunFrames(61);
  EXPECT_EQ(host.log.size(), 1u);
  EXPECT_EQ(other.log.size(), 2u);
}

TEST_F(Sequences, DestroyedWithTheirComponent) {
  host.StartCoroutine(host.Steps("a", 1));
  rt.scene().Destroy(host.gameObject());
  // Two frames are far fewer than the 60 the wait needs, so a count of zero comes from the
  // destruction and not from the routine finishing.
  rt.RunFrames(2);
  EXPECT_EQ(rt.scheduler().Count(), 0);
}

TEST_F(Sequences, NextFrameResumesEveryFrameEvenWhenPaused) {
  rt.time().timeScale = 0;
  host.StartCoroutine(host.Frames());
  // "frame0" is logged by StartCoroutine itself, before a frame has run. The next two frames log
  // the others, and the third lets the loop run out.
  rt.RunFrames(3);
  EXPECT_EQ(host.log, (std::vector<std::string>{"frame0", "frame1", "frame2"}));
}

TEST_F(Sequences, ScheduledCallsOnceAndRepeating) {
  int once = 0, repeat = 0;
  host.Invoke([&] { ++once; }, 0.5f);
  auto h = host.InvokeRepeating([&] { ++repeat; }, 0.2f, 0.1f);
  rt.RunFrames(12);  // 0.2 s
  EXPECT_EQ(repeat, 1);
  // 30 frames have run by now, which is 0.5 s. The repeating call came at 0.2, 0.3, 0.4 and 0.5 s,
  // so it counts 4.
  rt.RunFrames(18);  // 0.5 s
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeat, 4);
  host.StopCoroutine(h);
  rt.RunFrames(60);
  EXPECT_EQ(repeat, 4);
  EXPECT_EQ(once, 1);
}

}  // namespace
