// ./soak checks its flags as the programs check theirs: a missing or bad
// value is refused with the flag, the range and status 2, before anything is
// built or played.
#include <gtest/gtest.h>

#include <string>

#include "command_run.h"

namespace reliability {
namespace {

TEST(SoakFlags, BadValuesAreRefusedWithTheFlagAndStatusTwo) {
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"--minutes", "--minutes needs a value"},
      {"--seed", "--seed needs a value"},
      {"--minutes x", "--minutes expects a whole number"},
      {"--minutes 0", "from 1 to"},
      {"--minutes 1.5", "'1.5'"},
      {"--minutes ''", "--minutes expects"},
      {"--seed -1", "--seed expects"},
      {"--batches 99999999999999999999", "--batches expects"},
      {"--matches 0", "--matches expects"},
      {"--matches 100001", "--matches expects"},
      {"--frobnicate", "unknown option --frobnicate"},
  };
  const std::string soak = std::string(OWC_ASSETS_DIR) + "/../soak";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    test_support::CommandRun r = test_support::RunCommand("'" + soak + "' " + c.args + " 2>&1");
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("cmake"), std::string::npos) << r.output;  // stopped before building
  }
}

}  // namespace
}  // namespace reliability
