/*
 * Checks the seeded random generator and the vector and rotation maths. The random tests draw many
 * values from fixed seeds, so each run sees the same sequence. The maths tests compare results
 * with values worked out by hand, within small tolerances where rounding enters.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math.h"
#include "engine/random.h"

namespace {

// The upper bound is left out: Range(0, 3) gives 0, 1 or 2. An empty range such as (5, 5) returns
// its bound, and (-2, -1) can only give -2.
TEST(Random, IntegerRangeNeverDrawsTheTop) {
  engine::Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 20000; ++i) {
    int v = r.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(r.Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(r.Range(-2, -1), -2);
}

TEST(Random, RealRangeIncludesBothEndsAndStaysInside) {
  engine::Random r(3);
  float lo = 1, hi = 0;
  // Each end window is 0.0001 wide in a range of 0.6, so about 33 of the 200000 draws should fall
  // in each.
  for (int i = 0; i < 200000; ++i) {
    float v = r.Range(0.4f, 1.0f);
    ASSERT_GE(v, 0.4f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 0.4001f);
  EXPECT_GT(hi, 0.9999f);
}

TEST(Random, SameSeedSameSequence) {
  engine::Random a(42), b(42), c(43);  // c: another seed
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int va = a.Range(0, 1000);
    ASSERT_EQ(va, b.Range(0, 1000));
    differs |= va != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(Maths, AngleBetween2DVectors) {
  struct Case {
    engine::Vec2 v;
    float degrees;
  } cases[] = {{{0, 1}, 0},   {{1, 1}, 45}, {{1, 0}, 90},   {{0, -1}, 180},
               {{-1, 0}, 90}, {{0, 0}, 0},  {{-1, -1}, 135}};
  for (const Case& c : cases) {
    EXPECT_NEAR(engine::Angle(engine::Vec2{0, 1}, c.v), c.degrees, 1e-3) << c.v.x << "," << c.v.y;
  }
}

TEST(Maths, MoveTowardsStopsAtTheTarget) {
  engine::Vec3 a{0, 0, 0}, b{3, 4, 0};
  // The target is 5 away, so a step of 10 must land on it exactly. A step of 1 covers a fifth of
  // the way, (0.6, 0.8).
  EXPECT_EQ(engine::MoveTowards(a, b, 10), b);
  engine::Vec3 m = engine::MoveTowards(a, b, 1);
  EXPECT_NEAR(m.x, 0.6f, 1e-6);
  EXPECT_NEAR(m.y, 0.8f, 1e-6);
  EXPECT_EQ(engine::MoveTowards(1.5f, 0.0f, 4.0f), 0.0f);
}

TEST(Maths, EulerRoundTripsAndRotates) {
  const engine::Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {30, 0, 0}};
  for (engine::Vec3 e : cases) {
    engine::Quat q = engine::Quat::Euler(e);
    // Compares rotations, not angles, because different Euler angles can describe the same
    // rotation, as 350 and -10 degrees do.
    engine::Quat back = engine::Quat::Euler(q.EulerAngles());
    EXPECT_LT(engine::Angle(q, back), 1e-2) << e.x << " " << e.y << " " << e.z;
  }
  // Yaw θ turns the forward axis to (sin θ, 0, cos θ).
  engine::Vec3 f = engine::Quat::Euler(0, 30, 0) * engine::Vec3::Forward();
  EXPECT_NEAR(f.x, 0.5f, 1e-5);
  EXPECT_NEAR(f.z, std::sqrt(3.0f) / 2, 1e-5);
  // Positive pitch tips the nose down.
  EXPECT_LT((engine::Quat::Euler(30, 0, 0) * engine::Vec3::Forward()).y, 0);
}

}  // namespace
