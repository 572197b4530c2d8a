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

// Catmull-Rom through the points, segment i in powers of u; the ends are
// mirrored so the curve starts and stops on the first and last point.
struct Cubic {
  Vector3 a, b, c, d;
  Cubic(const std::vector<Vector3>& points, size_t i) {
    const Vector3& p1 = points[i];
    const Vector3& p2 = points[i + 1];
    Vector3 p0 = i == 0 ? p1 + (p1 - p2) : points[i - 1];
    Vector3 p3 = i + 2 < points.size() ? points[i + 2] : p2 + (p2 - p1);
    a = p1 * 2;
    b = p2 - p0;
    c = p0 * 2 - p1 * 5 + p2 * 4 - p3;
    d = p1 * 3 - p0 - p2 * 3 + p3;
  }
  Vector3 At(float u) const {
    float u2 = u * u, u3 = u2 * u;
    return (a + b * u + c * u2 + d * u3) * 0.5f;
  }
};
}  // namespace

PathCurve::PathCurve(std::vector<Vector3> points) : points_(std::move(points)) {
  if (points_.size() < 2) return;
  samples_.reserve((points_.size() - 1) * kSamplesPerSegment + 1);
  samples_.push_back({0, 0, 0});
  Vector3 previous = points_[0];
  for (size_t s = 0; s + 1 < points_.size(); ++s) {
    const Cubic cubic(points_, s);  // once for all its samples
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      float u = float(k) / kSamplesPerSegment;
      Vector3 p = cubic.At(u);
      length_ += Vector3::Distance(previous, p);
      samples_.push_back({s, u, length_});
      previous = p;
    }
  }
}

Vector3 PathCurve::Segment(size_t i, float u) const { return Cubic(points_, i).At(u); }

Vector3 PathCurve::PointAtShare(float share) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || length_ <= 0) return share >= 1 ? points_.back() : points_.front();
  if (share <= 0) return points_.front();
  if (share >= 1) return points_.back();
  float d = share * length_;
  // The first sample at or past d, walked to from the last one found.
  if (std::isnan(d)) hint_ = 0;  // as a binary search ends: at the start
  auto it = samples_.begin() + ptrdiff_t(std::min(hint_, samples_.size()));
  while (it != samples_.end() && it->distance < d) ++it;
  while (it != samples_.begin() && (it - 1)->distance >= d) --it;
  hint_ = size_t(it - samples_.begin());
  if (it == samples_.begin()) return points_.front();
  if (it == samples_.end()) return points_.back();
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  float span = b.distance - a.distance;
  float f = span > 0 ? (d - a.distance) / span : 0;
  // Samples of one segment share its parameter; across segments, start at 0.
  float ua = a.segment == b.segment ? a.u : 0;
  return Segment(b.segment, ua + (b.u - ua) * f);
}

}  // namespace pb
