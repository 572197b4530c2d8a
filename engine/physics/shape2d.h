#pragma once
#include <vector>

#include "engine/core/bounds.h"
#include "engine/core/math.h"

namespace pb {

// A collider's outline in world space: a circle, or a closed polygon (boxes
// are four-point polygons). Polygons may be concave; edges count as inside.
struct Shape2D {
  enum class Kind { None, Circle, Polygon };
  Kind kind = Kind::None;
  Vector2 center;  // circle
  float radius = 0;
  std::vector<Vector2> points;  // polygon, in order around the outline

  static Shape2D Circle(Vector2 center, float radius);
  static Shape2D Polygon(std::vector<Vector2> points);

  // Bounds of the outline at depth z; an empty shape sits at `fallback`.
  Bounds bounds(float z, Vector2 fallback) const;
  bool Contains(Vector2 point) const;
  bool Overlaps(const Shape2D& other) const;
};

}  // namespace pb
