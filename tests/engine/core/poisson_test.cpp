/*
 * Checks random point sets that keep a minimum distance: points lie inside the rectangle, no two
 * are too close, and no large gap is left. The same generator state must give the same points, and
 * unusable arguments give an empty result with a log line.
 */
#include "engine/core/poisson.h"

#include <gtest/gtest.h>

#include "tests/engine/core/test_support.h"

namespace pb {
namespace {

struct Area {
  Vector2 lo, hi;
  float r;
};

TEST(PoissonTest, PointsKeepTheirDistanceAndCoverTheRectangle) {
  const Area areas[] = {
      {{-1187.8f, -768}, {1187.8f, 768}, 250},  // the night sky's star field
      {{0, 0}, {100, 100}, 7},
      {{5, 5}, {6, 300}, 10},  // thinner than the distance
      {{0, 0}, {50, 0}, 5},    // a line
  };
  for (const auto& a : areas) {
    SCOPED_TRACE(::testing::Message() << a.hi.x << "x" << a.hi.y << " r=" << a.r);
    for (uint64_t seed : {1u, 2u, 99u}) {
      RandomGenerator random(seed);
      auto points = PoissonDiskSample(a.lo, a.hi, a.r, random);
      ASSERT_FALSE(points.empty());
      for (size_t i = 0; i < points.size(); ++i) {
        Vector2 p = points[i];
        ASSERT_TRUE(p.x >= a.lo.x && p.x <= a.hi.x && p.y >= a.lo.y && p.y <= a.hi.y);
        for (size_t j = i + 1; j < points.size(); ++j)
          ASSERT_GE(Vector2::Distance(p, points[j]), a.r) << i << " " << j;
      }
      // No spot of the rectangle is 2r or more away from every point.
      const int steps = 60;
      // A grid of 61 by 61 spots, edges included. On the flat rectangle the rows fall together,
      // which does no harm.
      for (int y = 0; y <= steps; ++y)
        for (int x = 0; x <= steps; ++x) {
          Vector2 q{a.lo.x + (a.hi.x - a.lo.x) * x / steps, a.lo.y + (a.hi.y - a.lo.y) * y / steps};
          float nearest = 1e30f;
          for (auto p : points) nearest = std::min(nearest, Vector2::Distance(p, q));
          ASSERT_LT(nearest, 2 * a.r) << q.x << "," << q.y;
        }
    }
  }
}

TEST(PoissonTest, SameSeedSamePoints) {
  RandomGenerator a(7), b(7), c(8);
  auto first = PoissonDiskSample({0, 0}, {500, 300}, 40, a);
  EXPECT_EQ(first, PoissonDiskSample({0, 0}, {500, 300}, 40, b));
  EXPECT_NE(first, PoissonDiskSample({0, 0}, {500, 300}, 40, c));
  // Without a generator argument the process-wide one is used, so its state is set again before
  // the second call.
  Random::InitState(3);
  auto fromProcess = PoissonDiskSample({0, 0}, {500, 300}, 40);
  Random::InitState(3);
  EXPECT_EQ(fromProcess, PoissonDiskSample({0, 0}, {500, 300}, 40));
  // Corners the wrong way round describe the same rectangle.
  RandomGenerator d(7);
  // Needs a fresh generator of seed 7, since a has moved on by now.
  EXPECT_EQ(first, PoissonDiskSample({500, 300}, {0, 0}, 40, d));
}

TEST(PoissonTest, BadArgumentsGiveNoPointsAndALogLine) {
  test::LogCapture log;
  RandomGenerator random(1);
  // In turn: zero distance, negative distance, a corner at infinity, and a rectangle far too large
  // for its distance of 1. Each must log one line.
  EXPECT_TRUE(PoissonDiskSample({0, 0}, {10, 10}, 0, random).empty());
  EXPECT_TRUE(PoissonDiskSample({0, 0}, {10, 10}, -3, random).empty());
  EXPECT_TRUE(PoissonDiskSample({0, 0}, {INFINITY, 10}, 1, random).empty());
  EXPECT_TRUE(PoissonDiskSample({0, 0}, {1e7f, 1e7f}, 1, random).empty());
  EXPECT_EQ(log.lines.size(), 4u);
}

}  // namespace
}  // namespace pb
