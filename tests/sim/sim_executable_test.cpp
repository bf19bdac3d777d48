// The onewicket-sim program itself: its exit status and messages, the same
// bytes from two runs with the same flags whatever the number of jobs, and an
// interrupted run, or one whose worker died, that still reports what it played.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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
  for (const char* args :
       {"--mode 9", "--role umpire", "--difficulty", "--no-such-flag", "--jobs 0"}) {
    SimRun r = Sim(args, true);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.output.find("onewicket-sim:"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("--help"), std::string::npos) << r.output;
  }
}

TEST(SimExecutable, HelpListsTheFlags) {
  SimRun r = Sim("--help");
  EXPECT_EQ(r.status, 0);
  for (const char* flag :
       {"--mode", "--overs", "--difficulty", "--role", "--seed", "--matches", "--bot-skill",
        "--json", "--max-seconds", "--svg", "--assets", "--jobs", "--mix"}) {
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

// The document is written match by match (by several processes with --jobs): the pieces must
// join into one JSON value, with or without the summary of several matches.
TEST(SimExecutable, TheStreamedDocumentReadsAsOneJsonValue) {
  struct Case {
    const char* args;
    int matches;
    int seed;
  };
  for (const Case& c :
       {Case{"--mode 5 --seed 3 --matches 3 --jobs 2", 3, 3}, Case{"--mode 0 --seed 2", 1, 2},
        Case{"--mode 4 --seed 8 --matches 2", 2, 8}}) {
    SimRun r = Sim(std::string("--json ") + c.args);
    ASSERT_EQ(r.status, 0) << c.args;
    const nlohmann::json doc = nlohmann::json::parse(r.output, nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << c.args << "\n" << r.output;
    EXPECT_EQ(doc["settings"]["matches"], c.matches) << c.args;
    ASSERT_EQ(doc["matches"].size(), size_t(c.matches)) << c.args;
    for (int i = 0; i < c.matches; ++i) EXPECT_EQ(doc["matches"][i]["seed"], c.seed + i) << c.args;
    EXPECT_EQ(doc.contains("summary"), c.matches > 1) << c.args;
    if (c.matches > 1) {
      EXPECT_EQ(doc["summary"]["played"], c.matches) << c.args;
    }
  }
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

TEST(SimExecutable, DrawsTheChartsIntoTheSvgFileOrSaysWhyItCannot) {
  const std::string path = ::testing::TempDir() + "owc-sim-charts.svg";
  std::remove(path.c_str());
  SimRun drawn = Sim("--seed 5 --svg " + path);
  EXPECT_EQ(drawn.status, 0) << drawn.output;
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char head[5] = {};
  EXPECT_EQ(std::fread(head, 1, 4, f), 4u);
  std::fclose(f);
  EXPECT_STREQ(head, "<svg");
  std::remove(path.c_str());

  SimRun refused = Sim("--seed 5 --svg /no/such/folder/charts.svg", true);
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.output.find("cannot write /no/such/folder/charts.svg"), std::string::npos)
      << refused.output;
  EXPECT_EQ(refused.output.find("Innings 1"), std::string::npos) << "no match is played";
}

}  // namespace

namespace {

// A folder's record book grows by the matches --record played, and --records
// prints it without playing.
TEST(SimExecutable, RecordKeepsTheMatchesAndRecordsPrintsTheirBook) {
  char pattern[] = "/tmp/owc-sim-records-XXXXXX";
  const std::string dir = mkdtemp(pattern);
  SimRun played = Sim("--mode 3 --matches 2 --seed 3 --record " + dir);
  ASSERT_EQ(played.status, 0) << played.output;
  // Recording changes nothing in what the run prints.
  EXPECT_EQ(played.output, Sim("--mode 3 --matches 2 --seed 3").output);
  ASSERT_EQ(Sim("--mode 0 --record " + dir).status, 0);

  SimRun json = Sim("--records " + dir + " --json");
  EXPECT_EQ(json.status, 0);
  EXPECT_TRUE(nlohmann::json::accept(json.output)) << json.output;
  EXPECT_NE(json.output.find("\"matches\": 2,"), std::string::npos) << json.output;
  EXPECT_NE(json.output.find("\"seed\": 4,"), std::string::npos) << json.output;
  SimRun text = Sim("--records " + dir);
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.output.find("Chase, Medium"), std::string::npos) << text.output;
  EXPECT_EQ(text.output.find("Innings 1"), std::string::npos) << "nothing was played";
  std::filesystem::remove_all(dir);
}

TEST(SimExecutable, RecordFlagsThatCannotBeMetAreRefused) {
  for (const char* args : {"--records /no/such/folder", "--records /tmp --record /tmp"}) {
    SimRun r = Sim(args, true);
    EXPECT_EQ(r.status, 2) << args;
    EXPECT_NE(r.output.find("onewicket-sim:"), std::string::npos) << r.output;
  }
}

TEST(SimExecutable, AnyNumberOfJobsGivesTheSameBytes) {
  for (const char* args :
       {"--json --matches 7 --mode 5 --seed 3", "--matches 5 --mode 2 --role bowl",
        "--json --matches 2 --mode 0", "--json --mode 4", "--json --mix --matches 9 --seed 30"}) {
    SimRun one = Sim(std::string(args) + " --jobs 1");
    EXPECT_EQ(one.status, 0) << args;
    for (const char* jobs : {" --jobs 2", " --jobs 3", " --jobs 16", ""}) {
      SimRun many = Sim(args + std::string(jobs));
      EXPECT_EQ(many.status, 0) << args << jobs;
      EXPECT_TRUE(many.output == one.output) << args << jobs;
    }
  }
}

// A mix's match is the match its cell's flags play with its seed.
TEST(SimExecutable, AMixPlaysEachCellsOwnMatch) {
  const nlohmann::json mix =
      nlohmann::json::parse(Sim("--json --mix --matches 8 --seed 11").output, nullptr, false);
  ASSERT_FALSE(mix.is_discarded());
  EXPECT_TRUE(mix["settings"]["mode"].is_null());
  EXPECT_TRUE(mix["settings"]["role"].is_null());
  struct Case {
    int index;
    const char* flags;
  };
  for (const Case& c : {Case{0, "--mode 0 --difficulty 0 --role bat --seed 11"},
                        Case{3, "--mode 0 --difficulty 1 --role bowl --seed 14"},
                        Case{7, "--mode 1 --difficulty 0 --role bowl --seed 18"}}) {
    const nlohmann::json alone =
        nlohmann::json::parse(Sim(std::string("--json ") + c.flags).output, nullptr, false);
    ASSERT_FALSE(alone.is_discarded()) << c.flags;
    EXPECT_EQ(mix["matches"][c.index], alone["matches"][0]) << c.flags;
  }
}

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Starts `--json --mode 5 --matches 100000 --jobs JOBS`, waits until its first match is out,
// runs `then` ($pid is the simulator's process) and waits for the end: its exit status on the
// first line, then what it printed; what it said on stderr in `errors`.
SimRun AfterTheFirstMatch(const std::string& jobs, const std::string& then, std::string& errors) {
  // Files of this run's own, made empty before the program starts: the wait below must not
  // find an earlier run's mode name and act before the program has its handler (a shell's
  // background job starts with interrupts ignored).
  std::string files[2];
  for (std::string& file : files) {
    char pattern[] = "/tmp/owc-interrupted-XXXXXX";
    const int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    file = pattern;
  }
  const std::string& out = files[0];
  SimRun r = test_support::RunCommand(
      std::string(OWC_SIM_EXE) + " --json --mode 5 --matches 100000 --jobs " + jobs + " > " + out +
      " 2> " + files[1] + " & pid=$!; until grep -q modeName " + out +
      " || ! kill -0 $pid; do sleep 0.05; done; " + then + "; wait $pid; echo $?; cat " + out);
  std::ifstream said(files[1]);
  errors.assign(std::istreambuf_iterator<char>(said), {});
  for (const std::string& file : files) std::remove(file.c_str());
  return r;
}

// The matches and the summary of a run cut short are exactly those of the same run of as many
// matches played to its end: a prefix in seed order, whatever the number of jobs.
void ExpectTheFirstMatchesOfTheWholeRun(const std::string& output, size_t played,
                                        const std::string& jobs) {
  const nlohmann::json cut = nlohmann::json::parse(output, nullptr, false);
  ASSERT_FALSE(cut.is_discarded()) << jobs << "\n" << output;
  ASSERT_EQ(cut["matches"].size(), played) << jobs;
  SimRun whole = Sim("--json --mode 5 --jobs 1 --matches " + std::to_string(played));
  const nlohmann::json full = nlohmann::json::parse(whole.output, nullptr, false);
  ASSERT_FALSE(full.is_discarded()) << whole.output;
  EXPECT_TRUE(cut["matches"] == full["matches"]) << jobs;
  EXPECT_EQ(cut.contains("summary"), played > 1) << jobs;
  if (played > 1) {
    EXPECT_EQ(cut["summary"], full["summary"]) << jobs;
  }
}

TEST(SimExecutable, AnInterruptEndsTheRunWithTheMatchesPlayedSoFar) {
  for (const char* jobs : {"1", "3"}) {
    // Interrupted once the first match is out (its mode name), far from the last.
    std::string errors;
    SimRun r = AfterTheFirstMatch(jobs, "kill -INT $pid", errors);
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
    EXPECT_EQ(errors, "") << jobs;
    ExpectTheFirstMatchesOfTheWholeRun(r.output.substr(4), played, jobs);
  }
}

// A worker killed in the middle of the run: the matches before the one it was playing are
// reported, in order, with their summary; the run fails with status 1 and names that match.
TEST(SimExecutable, AWorkerThatDiesEndsTheRunWithTheMatchesBeforeItsOwn) {
  std::string errors;
  SimRun r = AfterTheFirstMatch(
      "3",
      "for f in /proc/[0-9]*/stat; do read -r child name state parent rest < $f; "
      "[ \"$parent\" = $pid ] && kill -KILL $child && break; done 2>/dev/null",
      errors);
  EXPECT_EQ(r.output.substr(0, 2), "1\n") << errors;
  size_t played = Count(r.output, "\n    {\n      \"seed\": ");
  EXPECT_GT(played, 0u);
  const std::string named = "onewicket-sim: the worker playing match " +
                            std::to_string(played + 1) + " (seed " + std::to_string(played + 1) +
                            ") stopped: ";
  EXPECT_EQ(errors.substr(0, named.size()), named) << errors;
  EXPECT_NE(errors.find("killed by signal 9"), std::string::npos) << errors;
  EXPECT_EQ(r.output.find("\"interrupted\""), std::string::npos);
  ExpectTheFirstMatchesOfTheWholeRun(r.output.substr(2), played, "3");
}

}  // namespace
