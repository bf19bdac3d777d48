// Many simulated matches, every mode, side, level and a spread of bot skills,
// each watched by the delivery audit: one reset a ball, free hits kept, every
// signal on its own ball, a complete match's break after its last ball.
//
// The default run plays each situation once, in a few seconds. For a long look
// at the counts:
//   OWC_AUDIT_MATCHES=3000 OWC_AUDIT_FIRST=0 build/tests/test_sim --gtest_filter='DeliveryAudit*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "delivery_audit.h"

namespace {

int EnvInt(const char* name, int otherwise) {
  const char* v = std::getenv(name);
  return v ? std::atoi(v) : otherwise;
}

constexpr float kSkills[] = {0.3f, 0.7f, 1.0f};

// The i-th match of the run: modes turn fastest, then sides, levels and skills.
sim::SimOptions Situation(int i) {
  sim::SimOptions o;
  o.mode = i % 6;
  o.wantBat = (i / 6) % 2 == 0;
  o.difficulty = (i / 12) % 3;
  o.botSkill = kSkills[(i / 36) % 3];
  o.oversIndex = 0;
  return o;
}

TEST(DeliveryAudit, EveryDeliveryKeepsItsOwnSequences) {
  const int first = EnvInt("OWC_AUDIT_FIRST", 0);
  const int matches = EnvInt("OWC_AUDIT_MATCHES", 108);
  sim_test::AuditCounts all;
  for (int i = first; i < first + matches; ++i) {
    all.Add(sim_test::AuditMatch(Situation(i), 7000 + static_cast<uint64_t>(i)));
  }
  std::cout << "matches " << all.matches << ", releases " << all.releases << ", no-balls "
            << all.noBallReleases << ", free hits owed " << all.freeHitsOwed << " lost "
            << all.freeHitsLost << " (after a wide " << all.freeHitsLostToWides
            << "), double resets " << all.doubleResets << ", unended " << all.unendedBalls
            << ", reset before leaving the hand " << all.resetBeforeLeavingHand
            << ", early launches " << all.earlyLaunches << ", signals " << all.signals << " stray "
            << all.straySignals << " (raised just before their ball's reset "
            << all.signalsBeforeTheirReset << "), cut-scenes " << all.cutScenes << " stray "
            << all.strayCutScenes << ", breaks by overs " << all.breaksByOvers << " by wicket "
            << all.breaksByWicket << ", early breaks " << all.breaksBeforeBallOver
            << ", unsignalled break wickets " << all.breakWicketsUnsignalled << "\n";
  for (const std::string& e : all.examples) std::cout << "  " << e << "\n";
  EXPECT_EQ(all.matches, matches);
  EXPECT_EQ(all.Faults(), 0);
}

// A no-ball that nothing else ends, struck into the field and not returned in time: the
// fallback reset credits its run, raising "noball", and resets the ball in the same frame.
// The flag is that ball's own, however the frame's order reads.
TEST(DeliveryAudit, NoBallRunCreditedByTheFallbackResetIsItsOwnBall) {
  struct Case {
    int mode;
    uint64_t seed;
  };
  for (Case c : {Case{2, 7018}, Case{4, 7017}}) {
    sim::SimOptions o;
    o.mode = c.mode;
    o.wantBat = false;
    o.difficulty = 0;
    o.botSkill = 0.3f;
    sim_test::AuditCounts counts = sim_test::AuditMatch(o, c.seed);
    std::string examples;
    for (const std::string& e : counts.examples) examples += "\n  " + e;
    EXPECT_GT(counts.signalsBeforeTheirReset, 0) << "mode " << c.mode << " seed " << c.seed;
    EXPECT_EQ(counts.Faults(), 0) << examples;
  }
}

}  // namespace
