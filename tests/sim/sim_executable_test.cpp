// The onewicket-sim program itself: its exit status and messages, the same
// bytes from two runs with the same flags whatever the number of jobs, and an
// interrupted run that still reports what it played.
#include <gtest/gtest.h>

#include <string>

#include "command_run.h"

namespace {

using SimRun = test_support::CommandRun;

// Runs the simulator with `args`; stderr joins stdout when `withErrors`.
SimRun Sim(const std::string& args, bool withErrors = false) {
  return test_support::RunCommand(std::string(OWC_SIM_EXE) + " " + args +
                                  (withErrors ? " 2>&1" : " 2>/dev/null"));
}

TEST(SimExecutable, ABadFlagStopsWithStatusTwoAndSaysWhy) {
  for (const char* args : {"--mode 9", "--role umpire", "--difficulty", "--no-such-flag", "--jobs 0"}) {
    SimRun r = Sim(args, true);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.output.find("onewicket-sim:"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--help"), std::string::npos) << r.output;
  }
}

TEST(SimExecutable, HelpListsTheFlags) {
  SimRun r = Sim("--help");
  EXPECT_EQ(r.status, 0);
  for (const char* flag : {"--mode", "--overs", "--difficulty", "--role", "--seed", "--matches",
                           "--bot-skill", "--json", "--max-seconds", "--assets", "--jobs"}) {
    EXPECT_NE(r.output.find(flag), std::string::npos) << flag;
  }
}

TEST(SimExecutable, TheSameFlagsGiveTheSameBytes) {
  SimRun first = Sim("--json --seed 5 --role bowl");
  SimRun again = Sim("--json --seed 5 --role bowl");
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_FALSE(first.output.empty());
  EXPECT_EQ(first.output, again.output);
  SimRun text = Sim("--seed 5 --role bowl");
  EXPECT_EQ(text.output, Sim("--seed 5 --role bowl").output);
  EXPECT_NE(text.output.find("Innings 1"), std::string::npos) << text.output;
}

TEST(SimExecutable, AnyNumberOfJobsGivesTheSameBytes) {
  for (const char* args : {"--json --matches 7 --mode 5 --seed 3", "--matches 5 --mode 2 --role bowl",
                           "--json --matches 2 --mode 0", "--json --mode 4"}) {
    SimRun one = Sim(std::string(args) + " --jobs 1");
    EXPECT_EQ(one.status, 0) << args;
    for (const char* jobs : {" --jobs 2", " --jobs 3", " --jobs 16", ""}) {
      SimRun many = Sim(args + std::string(jobs));
      EXPECT_EQ(many.status, 0) << args << jobs;
      EXPECT_TRUE(many.output == one.output) << args << jobs;
    }
  }
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(SimExecutable, AnInterruptEndsTheRunWithTheMatchesPlayedSoFar) {
  for (const char* jobs : {"1", "3"}) {
    std::string out = testing::TempDir() + "interrupted_" + jobs + ".json";
    // Interrupted once the first match is out (its mode name), far from the last.
    SimRun r = test_support::RunCommand(
        std::string(OWC_SIM_EXE) + " --json --mode 5 --matches 100000 --jobs " + jobs + " > " +
        out + " & pid=$!; until grep -q modeName " + out +
        " || ! kill -0 $pid; do sleep 0.05; done; kill -INT $pid; wait $pid; echo $?; cat " + out);
    size_t played = Count(r.output, "\n    {\n      \"seed\": ");
    EXPECT_EQ(r.output.substr(0, 4), "130\n") << jobs;
    EXPECT_GT(played, 0u) << jobs;
    EXPECT_LT(played, 100000u) << jobs;
    EXPECT_NE(r.output.find("\"interrupted\": true"), std::string::npos) << jobs;
    if (played > 1) {
      EXPECT_NE(r.output.find("\"played\": " + std::to_string(played) + ","), std::string::npos)
          << jobs;
    }
    EXPECT_EQ(r.output.substr(r.output.size() - 2), "}\n") << jobs;
  }
}

}  // namespace
