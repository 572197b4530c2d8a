#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pb {

class Engine;

// A named list of nodes set in scene data, for moves along a path by name.
class TweenPath : public Component {
  PB_COMPONENT(TweenPath, Component)
 public:
  std::string pathName;
  std::vector<Vector3> nodes;

  // The first path of that name on any object, active or not; null when none.
  static TweenPath* Find(Engine& engine, std::string_view name);
};

// The smooth curve through a list of points, walked by distance along it.
// Two points give a straight line; the curve passes through every point.
class PathCurve {
 public:
  PathCurve() = default;
  explicit PathCurve(std::vector<Vector3> points);

  const std::vector<Vector3>& points() const { return points_; }
  float length() const { return length_; }
  // The point at a share (0..1) of the length along the curve.
  Vector3 PointAtShare(float share) const;

 private:
  std::vector<Vector3> points_;
  // One block: the length along the curve at each sample, then each
  // segment's cubic in powers of u, as 12 floats. Sample 0 is the start;
  // sample j > 0 is the k-th of segment (j - 1) / n, k = (j - 1) % n + 1,
  // at u = k / n, n samples to a segment.
  std::vector<float> table_;
  size_t samples_ = 0;  // how many lengths lead the table
  float length_ = 0;
  // Where the last look-up ended: a tween asks for shares in order, so the
  // next answer is at most a few samples on.
  mutable size_t hint_ = 0;
};

}  // namespace pb
