// The onewicket-sim program itself: its exit status and messages, and the
// same bytes from two runs with the same flags.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

namespace {

struct SimRun {
  int status = -1;
  std::string out;
};

// Runs the simulator with `args`; stderr joins stdout when `withErrors`.
SimRun Sim(const std::string& args, bool withErrors = false) {
  std::string command =
      std::string(OWC_SIM_EXE) + " " + args + (withErrors ? " 2>&1" : " 2>/dev/null");
  SimRun r;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(SimExecutable, ABadFlagStopsWithStatusTwoAndSaysWhy) {
  for (const char* args : {"--mode 9", "--role umpire", "--difficulty", "--no-such-flag"}) {
    SimRun r = Sim(args, true);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.out.find("onewicket-sim:"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("--help"), std::string::npos) << r.out;
  }
}

TEST(SimExecutable, HelpListsTheFlags) {
  SimRun r = Sim("--help");
  EXPECT_EQ(r.status, 0);
  for (const char* flag : {"--mode", "--overs", "--difficulty", "--role", "--seed", "--matches",
                           "--bot-skill", "--json", "--max-seconds", "--assets"}) {
    EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
  }
}

TEST(SimExecutable, TheSameFlagsGiveTheSameBytes) {
  SimRun first = Sim("--json --seed 5 --role bowl");
  SimRun again = Sim("--json --seed 5 --role bowl");
  EXPECT_EQ(first.status, 0) << first.out;
  EXPECT_FALSE(first.out.empty());
  EXPECT_EQ(first.out, again.out);
  SimRun text = Sim("--seed 5 --role bowl");
  EXPECT_EQ(text.out, Sim("--seed 5 --role bowl").out);
  EXPECT_NE(text.out.find("Innings 1"), std::string::npos) << text.out;
}

}  // namespace
