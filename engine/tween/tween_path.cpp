#include "engine/tween/tween_path.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace pb {

TweenPath* TweenPath::Find(Engine& engine, std::string_view name) {
  for (auto* path : engine.FindObjectsOfType<TweenPath>(true))
    if (path->pathName == name) return path;
  return nullptr;
}

namespace {
constexpr int kSamplesPerSegment = 24;
}

PathCurve::PathCurve(std::vector<Vector3> points) : points_(std::move(points)) {
  if (points_.size() < 2) return;
  samples_.push_back({0, 0, 0});
  Vector3 previous = points_[0];
  for (size_t s = 0; s + 1 < points_.size(); ++s) {
    for (int k = 1; k <= kSamplesPerSegment; ++k) {
      float u = float(k) / kSamplesPerSegment;
      Vector3 p = Segment(s, u);
      length_ += Vector3::Distance(previous, p);
      samples_.push_back({s, u, length_});
      previous = p;
    }
  }
}

// Catmull-Rom through the points; the ends are mirrored so the curve starts
// and stops on the first and last point.
Vector3 PathCurve::Segment(size_t i, float u) const {
  const Vector3& p1 = points_[i];
  const Vector3& p2 = points_[i + 1];
  Vector3 p0 = i == 0 ? p1 + (p1 - p2) : points_[i - 1];
  Vector3 p3 = i + 2 < points_.size() ? points_[i + 2] : p2 + (p2 - p1);
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
         0.5f;
}

Vector3 PathCurve::PointAtShare(float share) const {
  if (points_.empty()) return {};
  if (points_.size() == 1 || length_ <= 0) return share >= 1 ? points_.back() : points_.front();
  if (share <= 0) return points_.front();
  if (share >= 1) return points_.back();
  float d = share * length_;
  auto it = std::lower_bound(samples_.begin(), samples_.end(), d,
                             [](const Sample& s, float v) { return s.distance < v; });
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
