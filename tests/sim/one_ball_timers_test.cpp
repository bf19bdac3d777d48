// Matches in which one ball's timed sequences used to reach another, each
// watched by the delivery audit: a no-ball's fallback reset clearing the free
// hit it earned, an older fallback resetting a newer delivery before its ball
// left the hand, a six's signal and cut-scene over the next ball, a complete
// match's first innings broken off before its last ball or before the out
// signal of the wicket that closed it.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "delivery_audit.h"

namespace {

struct Case {
  const char* name;
  int mode, oversIndex, difficulty;
  bool bat;
  float botSkill;
  uint64_t seed;
  // The fault, and what gave it its chance: the match must offer one.
  int sim_test::AuditCounts::*fault;
  int sim_test::AuditCounts::*chances;
};

using C = sim_test::AuditCounts;

const Case kCases[] = {
    {"free hit after a no-ball ended by its signal", 2, 0, 0, false, 0.7f, 7077, &C::freeHitsLost,
     &C::freeHitsOwed},
    {"reset before the ball left the hand", 2, 0, 0, false, 0.7f, 212002,
     &C::resetBeforeLeavingHand, &C::releases},
    {"a free hit reset as it starts", 1, 1, 2, true, 0.7f, 5182, &C::resetBeforeLeavingHand,
     &C::freeHitsOwed},
    {"a ball thrown by an older release", 2, 0, 0, false, 0.7f, 212002, &C::earlyLaunches,
     &C::releases},
    {"a six's signal over the next ball", 1, 1, 2, true, 0.7f, 5182, &C::straySignals, &C::signals},
    {"cut-scenes over the next balls", 2, 0, 2, true, 0.7f, 222020, &C::strayCutScenes,
     &C::cutScenes},
    {"one reset a ball", 2, 0, 2, true, 0.7f, 222020, &C::doubleResets, &C::releases},
    {"last ball of a first innings, bowling", 5, 0, 2, false, 0.7f, 1, &C::breaksBeforeBallOver,
     &C::breaksByOvers},
    {"last ball of a first innings, batting", 5, 0, 1, true, 0.7f, 10, &C::breaksBeforeBallOver,
     &C::breaksByOvers},
    {"the wicket that ends a first innings", 5, 0, 0, true, 0.3f, 7007, &C::breakWicketsUnsignalled,
     &C::breaksByWicket},
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name << ": seed " << c.seed;
}

class OneBallTimers : public testing::TestWithParam<Case> {};

TEST_P(OneBallTimers, StayWithTheirBall) {
  const Case& c = GetParam();
  sim::SimOptions o;
  o.mode = c.mode;
  o.oversIndex = c.oversIndex;
  o.difficulty = c.difficulty;
  o.wantBat = c.bat;
  o.botSkill = c.botSkill;
  const sim_test::AuditCounts counts = sim_test::AuditMatch(o, c.seed);
  std::string examples;
  for (const std::string& e : counts.examples) examples += "\n  " + e;
  EXPECT_GT(counts.*c.chances, 0) << "the match no longer offers the chance";
  EXPECT_EQ(counts.*c.fault, 0) << examples;
}

std::string Name(const testing::TestParamInfo<Case>& info) {
  std::string name;
  bool upper = true;
  for (const char* p = info.param.name; *p; ++p) {
    if (!std::isalnum(static_cast<unsigned char>(*p))) {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*p))) : *p;
    upper = false;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Seeds, OneBallTimers, testing::ValuesIn(kCases), Name);

}  // namespace
