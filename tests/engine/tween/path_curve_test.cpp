#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/tween/tween_path.h"

namespace pb {
namespace {

// The curve as first written: a table of (segment, u, distance) samples,
// a binary search, and each segment's cubic worked out from the points at
// every step. The kept cubics and the walk must give the same floats.
Vector3 FirstWrittenPoint(const std::vector<Vector3>& points, float share) {
  constexpr int kSamples = 24;
  auto segment = [&](size_t i, float u) {
    const Vector3& p1 = points[i];
    const Vector3& p2 = points[i + 1];
    Vector3 p0 = i == 0 ? p1 + (p1 - p2) : points[i - 1];
    Vector3 p3 = i + 2 < points.size() ? points[i + 2] : p2 + (p2 - p1);
    float u2 = u * u, u3 = u2 * u;
    return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
            (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
           0.5f;
  };
  struct Sample {
    size_t segment;
    float u;
    float distance;
  };
  std::vector<Sample> samples;
  float length = 0;
  if (points.size() >= 2) {
    samples.push_back({0, 0, 0});
    Vector3 previous = points[0];
    for (size_t s = 0; s + 1 < points.size(); ++s) {
      for (int k = 1; k <= kSamples; ++k) {
        float u = float(k) / kSamples;
        Vector3 p = segment(s, u);
        length += Vector3::Distance(previous, p);
        samples.push_back({s, u, length});
        previous = p;
      }
    }
  }
  if (points.empty()) return {};
  if (points.size() == 1 || length <= 0) return share >= 1 ? points.back() : points.front();
  if (share <= 0) return points.front();
  if (share >= 1) return points.back();
  float d = share * length;
  auto it = std::lower_bound(samples.begin(), samples.end(), d,
                             [](const Sample& s, float v) { return s.distance < v; });
  if (it == samples.begin()) return points.front();
  if (it == samples.end()) return points.back();
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  float span = b.distance - a.distance;
  float f = span > 0 ? (d - a.distance) / span : 0;
  float ua = a.segment == b.segment ? a.u : 0;
  return segment(b.segment, ua + (b.u - ua) * f);
}

TEST(PathCurveTest, PointsEqualTheFirstWrittenCurveBitForBit) {
  const std::vector<std::vector<Vector3>> paths = {
      {},
      {{5, 5, 0}},
      {{0, 0, 0}, {300, 0, 0}},
      {{0, 0, 0}, {300, 0, 0}, {300, 300, 0}},
      {{7, 7, 7}, {7, 7, 7}, {7, 7, 7}},                                 // no length
      {{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {200, 50, 0}},               // a doubled point
      {{0, 0, 0}, {400, 10, 0}, {0, 20, 0}, {400, 30, 0}},               // doubling back
      {{-1024, 768, 3}, {-300.25f, 1.5f, -2}, {511.75f, -700, 0}, {1024, 768, 9}, {0, 0, 0}},
      {{0.001f, 0, 0}, {0.002f, 0.001f, 0}, {0.0035f, 0, 0}},            // tiny
  };
  std::vector<float> shares = {-0.5f, 0, 1e-7f, 0.5f, 1 - 1e-7f, 1, 1.5f, std::nanf("")};
  for (int i = 1; i < 114; ++i) shares.push_back(float(i) / 114);  // a 1.9 s move's frames
  for (size_t p = 0; p < paths.size(); ++p) {
    SCOPED_TRACE("path " + std::to_string(p));
    PathCurve walked(paths[p]);
    for (float share : shares) {
      Vector3 expected = FirstWrittenPoint(paths[p], share);
      Vector3 got = walked.PointAtShare(share);
      ASSERT_EQ(got, expected) << "share " << share;
      ASSERT_EQ(PathCurve(paths[p]).PointAtShare(share), expected) << "fresh, share " << share;
    }
  }
}

}  // namespace
}  // namespace pb
