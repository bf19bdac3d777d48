#include "presentation/ball_tracking.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec3;

TEST(BallTracking, CrossingOfTheStumpsPlane) {
  struct Case {
    Vec3 a, b;
    bool crosses;
    Vec3 at;
  };
  const Case cases[] = {
      {{0, 1, 19}, {1, 0, 21}, true, {0.5f, 0.5f, 20}},
      {{0, 1, 20}, {0, 1, 21}, false, {}},  // already on it: crossed the step before
      {{0, 1, 18}, {0, 1, 20}, true, {0, 1, 20}},
      {{0, 1, 21}, {0, 1, 19}, false, {}},  // coming back
      {{0, 1, 10}, {0, 1, 11}, false, {}},
  };
  for (const Case& c : cases) {
    auto at = CrossingTowardsPlusZ(c.a, c.b, 20);
    ASSERT_EQ(at.has_value(), c.crosses) << c.a.z << " -> " << c.b.z;
    if (at) {
      EXPECT_NEAR(at->x, c.at.x, 1e-5f);
      EXPECT_NEAR(at->y, c.at.y, 1e-5f);
      EXPECT_NEAR(at->z, c.at.z, 1e-5f);
    }
  }
}

TEST(BallTracking, FlightOnToThePlane) {
  // 10 m at 20 m/s: half a second, in which gravity takes 0.5 * 9.81 * 0.25.
  auto hit = FlightToPlane({0, 1, 10}, {1, 2, 20}, 9.81f, 20);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->x, 0.5f, 1e-5f);
  EXPECT_NEAR(hit->y, 1 + 1 - 0.5f * 9.81f * 0.25f, 1e-5f);
  EXPECT_FLOAT_EQ(hit->z, 20);
  // Straight flight before the pitch: no gravity.
  auto straight = FlightToPlane({0.8f, 2.1f, 0.5f}, {0, -0.1f, 1}, 0, 20.5f);
  ASSERT_TRUE(straight);
  EXPECT_NEAR(straight->y, 0.1f, 1e-5f);
  EXPECT_FALSE(FlightToPlane({0, 1, 10}, {0, 0, -5}, 9.81f, 20));
  EXPECT_FALSE(FlightToPlane({0, 1, 22}, {0, 0, 5}, 9.81f, 20));
}

TEST(BallTracking, ShotDirectionAndDistance) {
  struct Case {
    Vec3 to;
    float direction, distance;
  };
  const Vec3 bat{0, 1, 20};
  const Case cases[] = {
      {{0, 0, 10}, 0, 10},         // straight back past the bowler
      {{30, 5, 20}, 90, 30},       // square towards +x; height does not count
      {{-30, 0, 20}, -90, 30},     // square towards -x
      {{0, 0, 40}, 180, 20},       // behind the striker
      {{10, 0, 10}, 45, 14.1421f}  // between
  };
  for (const Case& c : cases) {
    ShotLine s = ShotBetween(bat, c.to);
    EXPECT_NEAR(std::fabs(s.direction), std::fabs(c.direction), 1e-3f) << c.to.x << "," << c.to.z;
    if (std::fabs(c.direction) < 179) {
      EXPECT_NEAR(s.direction, c.direction, 1e-3f);
    }
    EXPECT_NEAR(s.distance, c.distance, 1e-3f);
  }
}

TEST(BallTracking, WhatHitsTheStumps) {
  struct Case {
    Vec3 at;
    bool hits;
  };
  const Case cases[] = {
      {{0, 0.4f, 20}, true},
      {{0.14f, 0.4f, 20}, true},  // the ball's edge clips the outer
                                  // stump
      {{0.2f, 0.4f, 20}, false},
      {{-0.2f, 0.4f, 20}, false},
      {{0, 0.74f, 20}, true},
      {{0, 0.8f, 20}, false},  // over the top
  };
  for (const Case& c : cases)
    EXPECT_EQ(HitsStumps(c.at, 0.036f, 0, 0.115f, 0.71f), c.hits) << c.at.x << "," << c.at.y;
}

}  // namespace
