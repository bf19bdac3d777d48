// The `--jobs` workers with stand-in matches: every match handed on once and in order whatever
// the number of workers, a worker that dies or cannot send stops the run after the matches
// before its own, an interrupt stops it at once, and workers never run further ahead of the
// match being handed on than the window.
#include "app/sim/match_workers.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Match i: a report naming it (a long one now and then, more than a pipe holds) and figures
// that carry i.
sim::PlayedMatch StandIn(int i) {
  sim::PlayedMatch p;
  p.report = "match " + std::to_string(i) + "\n";
  if (i % 7 == 3) p.report += std::string(200000, 'x');
  p.figures.played = 1;
  p.figures.finished = i % 2;
  p.figures.whileYouBatted.characters["4"] = i;
  p.figures.whileYouBatted.balls = 6;
  return p;
}

struct Taken {
  std::vector<int> order;  // the index each report names, as handed on
  bool intact = true;      // every report and its figures as played
};

std::function<void(const sim::PlayedMatch&)> Into(Taken& t) {
  return [&t](const sim::PlayedMatch& p) {
    int i = std::atoi(p.report.c_str() + 6);
    t.order.push_back(i);
    sim::PlayedMatch want = StandIn(i);
    t.intact = t.intact && p.report == want.report && p.figures.finished == want.figures.finished &&
               p.figures.whileYouBatted.characters == want.figures.whileYouBatted.characters;
  };
}

std::vector<int> UpTo(int n) {
  std::vector<int> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

// Every worker was waited for: none is left behind, running or a zombie.
void ExpectNoWorkersLeft() {
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

// Counters the workers share with the test, made before they are forked.
struct SharedCounters {
  std::atomic<int>* at = nullptr;
  explicit SharedCounters(int n) {
    void* m = mmap(nullptr, sizeof(std::atomic<int>) * static_cast<size_t>(n),
                   PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    at = static_cast<std::atomic<int>*>(m);
    for (int k = 0; k < n; ++k) new (&at[k]) std::atomic<int>(0);
  }
};

TEST(MatchWorkers, EveryMatchIsHandedOnOnceAndInOrder) {
  for (int jobs : {2, 3, 8}) {
    for (int count : {1, 5, 40}) {
      Taken t;
      volatile std::sig_atomic_t stop = 0;
      sim::WorkersEnd end = sim::PlayInWorkers(count, jobs, StandIn, Into(t), stop);
      EXPECT_EQ(end.played, count) << jobs << " " << count;
      EXPECT_FALSE(end.interrupted);
      EXPECT_EQ(end.lost, -1);
      EXPECT_EQ(end.why, "");
      EXPECT_EQ(t.order, UpTo(count)) << jobs << " " << count;
      EXPECT_TRUE(t.intact);
      ExpectNoWorkersLeft();
    }
  }
}

// The worker playing match 6 fails in each way a worker can: the six matches before it are
// handed on, nothing after, and the failure says how.
TEST(MatchWorkers, AWorkerThatFailsStopsTheRunAfterTheMatchesBeforeItsOwn) {
  struct Case {
    const char* name;
    void (*fail)();
    const char* why;
  };
  const Case cases[] = {
      {"killed", [] { raise(SIGKILL); }, "killed by signal 9"},
      {"exits", [] { _exit(3); }, "exit status 3"},
      // What a match throws must end the worker, not go on in the parent's code.
      {"throws", [] { throw std::runtime_error("no memory"); }, "exit status 1"},
      // Its pipe gone, the worker cannot send the match and exits.
      {"cannot send",
       [] {
         for (int fd = 3; fd < 1024; ++fd) close(fd);
       },
       "exit status 1"},
  };
  for (const Case& c : cases) {
    for (int jobs : {2, 5}) {
      Taken t;
      volatile std::sig_atomic_t stop = 0;
      auto play = [&c](int i) {
        if (i == 6) c.fail();
        return StandIn(i);
      };
      sim::WorkersEnd end = sim::PlayInWorkers(30, jobs, play, Into(t), stop);
      EXPECT_EQ(end.played, 6) << c.name << " " << jobs;
      EXPECT_EQ(end.lost, 6) << c.name << " " << jobs;
      EXPECT_NE(end.why.find(c.why), std::string::npos) << c.name << ": " << end.why;
      EXPECT_FALSE(end.interrupted);
      EXPECT_EQ(t.order, UpTo(6)) << c.name << " " << jobs;
      EXPECT_TRUE(t.intact);
      ExpectNoWorkersLeft();
    }
  }
}

TEST(MatchWorkers, AStopEndsTheRunWithTheMatchesHandedOnSoFar) {
  Taken t;
  volatile std::sig_atomic_t stop = 0;
  auto take = Into(t);
  sim::WorkersEnd end = sim::PlayInWorkers(
      100000, 4, StandIn,
      [&](const sim::PlayedMatch& p) {
        take(p);
        if (t.order.size() == 3) stop = 1;
      },
      stop);
  EXPECT_TRUE(end.interrupted);
  EXPECT_EQ(end.played, 3);
  EXPECT_EQ(end.lost, -1);
  EXPECT_EQ(t.order, UpTo(3));
  ExpectNoWorkersLeft();
}

// While match 0 is slow the other worker plays on, match after match, until it is a window
// ahead, and no further.
TEST(MatchWorkers, WhileOneMatchIsSlowTheOthersPlayOnUpToTheWindow) {
  const int jobs = 2;
  const int window = sim::WorkersWindow(jobs);
  SharedCounters started(2);  // matches started after 0, and the furthest one
  auto play = [&](int i) {
    if (i == 0) {
      // Until the other worker has filled the window (or a long while), then a little more
      // to see that it stops there.
      auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      while (started.at[0] < window - 1 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      sim::PlayedMatch p = StandIn(0);
      p.figures.whileYouBowled.balls = started.at[0];
      p.figures.whileYouBowled.wides = started.at[1];
      return p;
    }
    ++started.at[0];
    int furthest = started.at[1];
    while (i > furthest && !started.at[1].compare_exchange_weak(furthest, i)) {
    }
    return StandIn(i);
  };
  int startedMeanwhile = -1, furthestMeanwhile = -1;
  std::vector<int> order;
  volatile std::sig_atomic_t stop = 0;
  sim::WorkersEnd end = sim::PlayInWorkers(
      4 * window, jobs, play,
      [&](const sim::PlayedMatch& p) {
        if (order.empty()) {
          startedMeanwhile = p.figures.whileYouBowled.balls;
          furthestMeanwhile = p.figures.whileYouBowled.wides;
        }
        order.push_back(std::atoi(p.report.c_str() + 6));
      },
      stop);
  EXPECT_EQ(end.played, 4 * window);
  EXPECT_EQ(order, UpTo(4 * window));
  // Every match of the window, not every other one: an idle worker takes the next.
  EXPECT_EQ(startedMeanwhile, window - 1);
  EXPECT_EQ(furthestMeanwhile, window - 1);
  ExpectNoWorkersLeft();
}

}  // namespace
