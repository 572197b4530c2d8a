#include "engine/tween/tween_path.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace pb {

TweenPath* TweenPath::Find(Engine& engine, std::string_view name) {
  for (auto* path : engine.FindObjectsOfType<TweenPath>(true))
    if (path->pathName == name) return path;
  return nullptr;
}

namespace {
constexpr int kSamplesPerSegment = 24;
constexpr size_t kCubicFloats = 12;

// Catmull-Rom through the points, one segment in powers of u.
struct Cubic {
  Vector3 a, b, c, d;
  // As the curve keeps it.
  explicit Cubic(const float* f)
      : a{f[0], f[1], f[2]}, b{f[3], f[4], f[5]}, c{f[6], f[7], f[8]}, d{f[9], f[10], f[11]} {}
  Cubic(Vector3 a_, Vector3 b_, Vector3 c_, Vector3 d_) : a(a_), b(b_), c(c_), d(d_) {}
  Vector3 At(float u) const {
    float u2 = u * u, u3 = u2 * u;
    return (a + b * u + c * u2 + d * u3) * 0.5f;
  }
};
}  // namespace

PathCurve::PathCurve(std::vector<Vector3> points) : points_(std::move(points)) {
  if (points_.size() < 2) return;
  const size_t segments = points_.size() - 1;
  samples_ = segments * kSamplesPerSegment + 1;
  table_.resize(samples_ + segments * kCubicFloats);
  float* distance = table_.data();
  float* cubics = table_.data() + samples_;
  *distance++ = 0;
  Vector3 previous = points_[0];
  for (size_t s = 0; s < segments; ++s) {
    // The ends are mirrored so the curve starts and stops on the first and
    // last point.
    const Vector3& p1 = points_[s];
    const Vector3& p2 = points_[s + 1];
    Vector3 p0 = s == 0 ? p1 + (p1 - p2) : points_[s - 1];
    Vector3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 + (p2 - p1);
    const Cubic cubic{p1 * 2, p2 - p0, p0 * 2 - p1 * 5 + p2 * 4 - p3, p1 * 3 - p0 - p2 * 3 + p3};
    for (const Vector3& v : {cubic.a, cubic.b, cubic.c, cubic.d}) {
      *cubics++ = v.x;
      *cubics++ = v.y;
      *cubics++ = v.z;
    }
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      Vector3 p = cubic.At(float(k) / kSamplesPerSegment);
      length_ += Vector3::Distance(previous, p);
      *distance++ = length_;
      previous = p;
    }
  }
}

Vector3 PathCurve::PointAtShare(float share) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || length_ <= 0) return share >= 1 ? points_.back() : points_.front();
  if (share <= 0) return points_.front();
  if (share >= 1) return points_.back();
  float d = share * length_;
  // The first sample at or past d, walked to from the last one found.
  if (std::isnan(d)) hint_ = 0;  // as a binary search ends: at the start
  const float* distance = table_.data();
  size_t j = std::min(hint_, samples_);
  while (j != samples_ && distance[j] < d) ++j;
  while (j != 0 && distance[j - 1] >= d) --j;
  hint_ = j;
  if (j == 0) return points_.front();
  if (j == samples_) return points_.back();
  const size_t segment = (j - 1) / kSamplesPerSegment;
  const int k = int((j - 1) % kSamplesPerSegment) + 1;  // sample j is the segment's k-th
  float span = distance[j] - distance[j - 1];
  float f = span > 0 ? (d - distance[j - 1]) / span : 0;
  // The sample before lies at u = (k - 1) / n of this segment: its start
  // when it ends the segment before.
  float ua = float(k - 1) / kSamplesPerSegment;
  float ub = float(k) / kSamplesPerSegment;
  return Cubic(table_.data() + samples_ + segment * kCubicFloats).At(ua + (ub - ua) * f);
}

}  // namespace pb
