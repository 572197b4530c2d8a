/*
 * Holds PathCurve to two slower reference curves that are written out here and must agree with it
 * float for float. One reference rebuilds its sample table and searches it for every point; the
 * other keeps a table and walks from its last answer. Fixed awkward paths and seeded random ones
 * are turned into curves, and the same shares of the length are asked of both sides. A single
 * PathCurve answers a whole series of shares, so what it remembers between calls is tested along
 * with its arithmetic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "engine/tween/tween_path.h"

namespace pb {
namespace {

// The curve as first written: a table of (segment, u, distance) samples,
// a binary search, and each segment's cubic worked out from the points at
// every step. The kept cubics and the walk must give the same floats.
Vector3 FirstWrittenPoint(const std::vector<Vector3>& points, float share) {
  constexpr int kSamples = 24;
  // A segment runs from points[i] to points[i + 1], and its neighbours shape the tangents. At
  // either end of the path the missing neighbour is mirrored through the end point. For (0,0,0) to
  // (300,0,0) that gives p0 = (-300,0,0) and p3 = (600,0,0); the square and cube terms cancel and
  // x is 300u, a straight line at even speed.
  auto segment = [&](size_t i, float u) {
    const Vector3& p1 = points[i];
    const Vector3& p2 = points[i + 1];
    Vector3 p0 = i == 0 ? p1 + (p1 - p2) : points[i - 1];
    Vector3 p3 = i + 2 < points.size() ? points[i + 2] : p2 + (p2 - p1);
    float u2 = u * u, u3 = u2 * u;
    // At u = 0 the sum is twice p1 and at u = 1 twice p2, so the halved curve passes through both
    // points. The order of the operations matters too: regrouping them could round differently and
    // break the exact comparisons.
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
    // Only the first segment gets a sample at u = 0. A later segment starts where the one before
    // ended, so its first sample is already k = 1.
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
  // Written so that a NaN share fails the comparison and gives the first point. A path whose
  // points coincide has no length to divide into shares and knows only its two ends.
  if (points.size() == 1 || length <= 0) return share >= 1 ? points.back() : points.front();
  if (share <= 0) return points.front();
  if (share >= 1) return points.back();
  float d = share * length;
  // Finds the first sample at or past d. On a straight 300-unit segment samples lie 12.5 apart:
  // share 0.51 gives d = 153, between 150 and 162.5, so f is 0.24 and u is (12 + 0.24) / 24 =
  // 0.51. A NaN d makes the comparison false throughout, which yields the first sample and so the
  // first point.
  auto it = std::lower_bound(samples.begin(), samples.end(), d,
                             [](const Sample& s, float v) { return s.distance < v; });
  if (it == samples.begin()) return points.front();
  if (it == samples.end()) return points.back();
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  float span = b.distance - a.distance;
  float f = span > 0 ? (d - a.distance) / span : 0;
  // When the bracket spans a joint, a is the last sample of the previous segment with u = 1.
  // Within b's segment that same place is u = 0.
  float ua = a.segment == b.segment ? a.u : 0;
  return segment(b.segment, ua + (b.u - ua) * f);
}

// The curve as it stood before its table was laid out for vector loops and
// its last bracket kept: one block of running lengths and cubics, and a walk
// from the last sample found. Every answer must be the same float.
class SequentialCurve {
 public:
  explicit SequentialCurve(std::vector<Vector3> points) : points_(std::move(points)) {
    if (points_.size() < 2) return;
    const size_t segments = points_.size() - 1;
    // One distance for the start and 24 for each segment, followed by 12 floats of cubic for each
    // segment. Three points make 2 segments, 49 distances and a table of 73 floats. With fewer
    // than two points the table stays empty and the length 0, which PointAtShare answers before it
    // touches the table.
    samples_ = segments * kSamples + 1;
    table_.resize(samples_ + segments * 12);
    float* distance = table_.data();
    float* cubics = table_.data() + samples_;
    *distance++ = 0;
    Vector3 previous = points_[0];
    for (size_t s = 0; s < segments; ++s) {
      const Vector3& p1 = points_[s];
      const Vector3& p2 = points_[s + 1];
      Vector3 p0 = s == 0 ? p1 + (p1 - p2) : points_[s - 1];
      Vector3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 + (p2 - p1);
      // The coefficients are kept without the factor of one half, which At applies last, as the
      // first written formula does.
      const Cubic cubic{p1 * 2, p2 - p0, p0 * 2 - p1 * 5 + p2 * 4 - p3, p1 * 3 - p0 - p2 * 3 + p3};
      for (const Vector3& v : {cubic.a, cubic.b, cubic.c, cubic.d}) {
        *cubics++ = v.x;
        *cubics++ = v.y;
        *cubics++ = v.z;
      }
      for (int k = 1; k <= kSamples; ++k) {
        Vector3 p = cubic.At(float(k) / kSamples);
        length_ += Vector3::Distance(previous, p);
        *distance++ = length_;
        previous = p;
      }
    }
  }

  float length() const { return length_; }
  // The running length at each sample.
  std::vector<float> distances() const {
    return {table_.begin(), table_.begin() + std::ptrdiff_t(samples_)};
  }

  Vector3 PointAtShare(float share) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || length_ <= 0) return share >= 1 ? points_.back() : points_.front();
    if (share <= 0) return points_.front();
    if (share >= 1) return points_.back();
    float d = share * length_;
    // Neither loop below moves on a NaN, so the answer would depend on the previous call. Starting
    // from 0 gives the first point, as the binary search does.
    if (std::isnan(d)) hint_ = 0;
    const float* distance = table_.data();
    // The hint is only a starting place. Walking forward and then back ends on the first sample at
    // or past d from any start, because running lengths never decrease; the backward loop also
    // crosses samples of equal distance.
    size_t j = std::min(hint_, samples_);
    while (j != samples_ && distance[j] < d) ++j;
    while (j != 0 && distance[j - 1] >= d) --j;
    hint_ = j;
    if (j == 0) return points_.front();
    if (j == samples_) return points_.back();
    // Sample j closes step k of its segment. With j = 24 that is segment 0, k = 24; with j = 25 it
    // is segment 1, k = 1, where ua becomes 0.
    const size_t segment = (j - 1) / kSamples;
    const int k = int((j - 1) % kSamples) + 1;
    float span = distance[j] - distance[j - 1];
    float f = span > 0 ? (d - distance[j - 1]) / span : 0;
    float ua = float(k - 1) / kSamples;
    float ub = float(k) / kSamples;
    return Cubic(table_.data() + samples_ + segment * 12).At(ua + (ub - ua) * f);
  }

 private:
  static constexpr int kSamples = 24;
  struct Cubic {
    Vector3 a, b, c, d;
    // Reads 12 floats in the order the constructor's loop wrote them: x, y, z of a, then of b, c
    // and d.
    explicit Cubic(const float* f)
        : a{f[0], f[1], f[2]}, b{f[3], f[4], f[5]}, c{f[6], f[7], f[8]}, d{f[9], f[10], f[11]} {}
    Cubic(Vector3 a_, Vector3 b_, Vector3 c_, Vector3 d_) : a(a_), b(b_), c(c_), d(d_) {}
    Vector3 At(float u) const {
      float u2 = u * u, u3 = u2 * u;
      return (a + b * u + c * u2 + d * u3) * 0.5f;
    }
  };
  std::vector<Vector3> points_;
  std::vector<float> table_;
  size_t samples_ = 0;
  float length_ = 0;
  // Index of the last sample found, mutable because the const lookup updates it. It may equal
  // samples_, one past the last distance, so the walk checks that bound before reading.
  mutable size_t hint_ = 0;
};

// Bit for bit, NaN equal to NaN.
bool Same(Vector3 a, Vector3 b) {
  // Comparing bytes also tells 0 from -0, which == would not.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Shares that land on every sample and either side of it, a tween's frames
// there and back, the ends and beyond, and random ones; asked of one curve
// in that order, of a copy and of a fresh curve.
void ExpectSameAsSequential(const std::vector<Vector3>& points, std::mt19937& rng) {
  const SequentialCurve reference(points);
  PathCurve walked(points);
  const float lengths[] = {reference.length(), walked.length()};
  ASSERT_EQ(std::memcmp(&lengths[0], &lengths[1], sizeof(float)), 0)
      << lengths[0] << " vs " << lengths[1];
  const float kNaN = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> shares = {0,    -0.0f, -0.5f, 1e-30f, 1e-7f, 0.5f, 1 - 6e-8f, 1, 1.5f,
                               kNaN, 0.25f, -kNaN, std::numeric_limits<float>::infinity()};
  const float length = reference.length();
  // A zero, infinite or NaN length cannot turn sample distances into usable shares, so such paths
  // get only the shares that do not depend on length.
  if (length > 0 && std::isfinite(length)) {
    for (float distance : reference.distances()) {
      float share = distance / length;
      // The neighbouring floats fall just before and just after a sample, where choosing the wrong
      // bracket would show.
      shares.insert(shares.end(), {share, std::nextafter(share, 0.0f), std::nextafter(share, 1.0f)});
    }
  }
  for (int i = 0; i <= 400; ++i) shares.push_back(float(i) / 400);
  for (int i = 400; i >= 0; i -= 3) shares.push_back(float(i) / 400);
  std::uniform_real_distribution<float> any(-0.1f, 1.1f);
  for (int i = 0; i < 500; ++i) shares.push_back(any(rng));
  for (size_t i = 0; i < shares.size(); ++i) {
    const float share = shares[i];
    const Vector3 expected = reference.PointAtShare(share);
    // A failed ASSERT leaves only this function, at the first differing share; the calling test
    // goes on to its next path.
    ASSERT_TRUE(Same(walked.PointAtShare(share), expected)) << "share " << share << " (#" << i << ")";
    if (i % 97 == 0) {
      // Taken after walked has answered, so copying and moving are tried on a curve already in
      // use.
      PathCurve copy = walked;
      PathCurve moved = std::move(copy);
      ASSERT_TRUE(Same(moved.PointAtShare(share), expected)) << "copied, share " << share;
      ASSERT_TRUE(Same(PathCurve(points).PointAtShare(share), expected)) << "fresh, share " << share;
    }
  }
}

TEST(PathCurveTest, EveryAnswerIsTheSequentialCurvesToTheBit) {
  const float kBig = 3e38f, kInf = std::numeric_limits<float>::infinity();
  const std::vector<std::vector<Vector3>> paths = {
      {},
      {{5, 5, 0}},
      {{0, 0, 0}, {300, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}},                                            // two, no length
      {{0, 0, 0}, {300, 0, 0}, {300, 300, 0}},
      {{7, 7, 7}, {7, 7, 7}, {7, 7, 7}},                                 // no length
      {{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {200, 50, 0}},               // a doubled point
      {{1, 2, 3}, {1, 2, 3}, {40, 2, 3}, {40, 2, 3}, {40, 2, 3}, {0, 0, 0}},  // runs of them
      {{0, 0, 0}, {400, 10, 0}, {0, 20, 0}, {400, 30, 0}},               // doubling back
      {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {10, 0, 0}},                    // retracing itself
      {{-1024, 768, 3}, {-300.25f, 1.5f, -2}, {511.75f, -700, 0}, {1024, 768, 9}, {0, 0, 0}},
      {{0.001f, 0, 0}, {0.002f, 0.001f, 0}, {0.0035f, 0, 0}},            // tiny
      {{1e-40f, 0, 0}, {3e-40f, 0, 0}},                                  // denormal
      {{0, 0, 0}, {1e6f, 0, 0}, {1e6f + 0.5f, 1, 0}},                    // huge and small steps
      {{-kBig, 0, 0}, {kBig, 0, 0}},                                     // a length past float
      {{0, 0, 0}, {kInf, 0, 0}, {1, 1, 1}},
      {{0, 0, 0}, {std::nanf(""), 0, 0}, {1, 1, 1}},
  };
  // The fixed seed repeats the same run each time. One generator serves every path in turn, so
  // adding a path above shifts the random shares and curves that follow.
  std::mt19937 rng(20261230);
  for (size_t p = 0; p < paths.size(); ++p) {
    SCOPED_TRACE("path " + std::to_string(p));
    ExpectSameAsSequential(paths[p], rng);
  }
  // Star flights and longer routes: up to nine points, some of them
  // repeated, flat or not, near the origin or far off.
  std::uniform_int_distribution<int> count(2, 9);
  std::uniform_real_distribution<float> coordinate(-1500, 1500);
  std::uniform_real_distribution<float> offset(-1e5f, 1e5f);
  for (int c = 0; c < 150; ++c) {
    SCOPED_TRACE("random curve " + std::to_string(c));
    std::vector<Vector3> points;
    // Every fifth curve lies far from the origin, where floats are coarser and small steps round
    // more.
    const Vector3 origin = c % 5 == 0 ? Vector3{offset(rng), offset(rng), 0} : Vector3{};
    const bool flat = c % 2 == 0;
    for (int i = count(rng); i > 0; --i) {
      // About one point in six repeats the one before it, giving segments of no length. The first
      // point is exempt because there is nothing to repeat.
      if (!points.empty() && rng() % 6 == 0) {
        points.push_back(points.back());
      } else {
        points.push_back(origin + Vector3{coordinate(rng), coordinate(rng), flat ? 0 : coordinate(rng)});
      }
    }
    ExpectSameAsSequential(points, rng);
  }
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
    // Kept through all the shares so that it answers with a history, while the check below builds
    // a curve that has none.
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
