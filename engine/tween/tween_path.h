#pragma once
#include <cstdint>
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
  PathCurve(const PathCurve& other);
  PathCurve(PathCurve&& other) noexcept;
  PathCurve& operator=(PathCurve other) noexcept;
  ~PathCurve();

  const std::vector<Vector3>& points() const { return points_; }
  float length() const { return length_; }
  // The point at a share (0..1) of the length along the curve.
  Vector3 PointAtShare(float share) const;

 private:
  void Swap(PathCurve& other) noexcept;
  void Allocate(size_t floats);
  Vector3 AtEnd(float share) const;

  // One block on a cache line: per segment n / 4 lines, each the segment's
  // cubic as four rows of four floats (a power of u: x, y, z, then a
  // length). The lengths along the curve at samples 1, 2, ... fill the
  // fourth lanes in turn, so that sample j's lies at table_[4 j - 1] and
  // the line holding it holds its segment's cubic too: a step reads one
  // line. Sample 0 is the start, at length 0; sample j > 0 is the k-th of
  // segment (j - 1) / n, k = (j - 1) % n + 1, at u = k / n, n samples to a
  // segment.
  float* table_ = nullptr;
  float length_ = 0;
  // The last answer's bracket: the lengths at samples hint_ - 1 and hint_,
  // lo_ < d <= hi_. A tween asks for shares in order, so the next answer
  // is mostly in the same bracket, and otherwise a few samples on.
  mutable uint32_t hint_ = 0;
  mutable float lo_ = 0, hi_ = 0;
  mutable uint8_t k_ = 0;  // sample hint_ is the k_-th of its segment
  uint8_t shift_ = 0;  // bytes from the allocation to table_
  std::vector<Vector3> points_;
};

}  // namespace pb
