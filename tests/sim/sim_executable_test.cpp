// The onewicket-sim program itself: its exit status and messages, and the
// same bytes from two runs with the same flags.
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
  for (const char* args : {"--mode 9", "--role umpire", "--difficulty", "--no-such-flag"}) {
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
                           "--bot-skill", "--json", "--max-seconds", "--assets"}) {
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

TEST(SimExecutable, ASceneValueThatDoesNotFitStopsWithStatusTwoAndNamesIt) {
  struct Case {
    const char* args;
    const char* names;
  };
  for (const Case& c : {
           Case{"--set Nobody/Collider.radius=3", "Nobody"},
           Case{"--set Boundry/Collider.radius=wide", "radius"},
           Case{"--set radius=3", "radius=3"},
           Case{"--tuning /no/such/tuning.toml", "/no/such/tuning.toml"},
       }) {
    SimRun r = Sim(c.args, true);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_NE(r.output.find(std::string("onewicket-sim: ")), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(c.names), std::string::npos) << r.output;
  }
  SimRun tuned = Sim("--mode 3 --seed 5 --set GameManager/GameManager.MaxTargetScore=400");
  EXPECT_EQ(tuned.status, 0) << tuned.output;
  EXPECT_NE(tuned.output, Sim("--mode 3 --seed 5").output);
}

}  // namespace
