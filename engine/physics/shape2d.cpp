/*
 * Builds circle and polygon outlines and answers bounds, point and overlap queries about them.
 * Overlaps() picks a test by the two kinds: circles compare centre distance with summed radii, a
 * circle and a polygon look at the centre and then the edges, and two polygons look for crossing
 * edges and then for one holding the other. Touching counts as overlapping. Loops over edges keep
 * j one vertex behind i, starting at the last, which covers the closing edge.
 */
#include "engine/physics/shape2d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pb {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

float SqrDistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float len2 = ab.sqrMagnitude();
  // A zero-length edge takes t = 0, which avoids dividing by zero. Past an end t is clamped: for
  // (0,0) to (4,0) and p at (6,3), 24 / 16 becomes 1 and the result is 4 + 9 = 13.
  float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (a + ab * t - p).sqrMagnitude();
}

// Tests only the segment's box, so p must already be known to lie on the line through a and b.
bool OnSegment(Vector2 p, Vector2 a, Vector2 b) {
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}

// Which side of a to b c lies on: 1 left, -1 right, 0 on the line (or not
// a number). Without branches: the sides are rarely predictable.
int Orientation(Vector2 a, Vector2 b, Vector2 c) {
  float v = Cross(b - a, c - a);
  return int(v > 0) - int(v < 0);
}

bool SegmentsIntersect(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  int o1 = Orientation(a, b, c), o2 = Orientation(a, b, d);
  int o3 = Orientation(c, d, a), o4 = Orientation(c, d, b);
  if (o1 != o2 && o3 != o4) return true;
  // Catches collinear overlap: (0,0)-(2,0) and (1,0)-(3,0) give four zeros, and c lies between a
  // and b.
  return (o1 == 0 && OnSegment(c, a, b)) || (o2 == 0 && OnSegment(d, a, b)) ||
         (o3 == 0 && OnSegment(a, c, d)) || (o4 == 0 && OnSegment(b, c, d));
}

// Even-odd rule, with points on an edge counted as inside.
bool PolygonContains(const std::vector<Vector2>& poly, Vector2 p) {
  size_t n = poly.size();
  if (n == 0) return false;
  bool inside = false;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    Vector2 a = poly[j], b = poly[i];
    if (SqrDistanceToSegment(p, a, b) <= 1e-10f) return true;
    // The strict > on both ends makes an outline passing through a vertex level with p count once
    // there, and skips level edges, for which the division below would be by zero.
    if ((b.y > p.y) != (a.y > p.y)) {
      float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

// The same as SegmentsIntersect on every pair of edges, each vertex's side
// of each edge of the other found once rather than once for each of its
// two edges: the sides are the very values SegmentsIntersect computes.
bool SmallPolygonEdgesCross(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  constexpr size_t kMax = 8;
  // Neither polygon may have more than kMax vertices; PolygonsOverlap() checks that first. Two
  // boxes take 32 side tests here, where testing each edge pair alone could take 64.
  int8_t sideOfB[kMax][kMax], sideOfA[kMax][kMax];  // [edge][vertex of the other]
  const size_t n = a.size(), m = b.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++)
    for (size_t v = 0; v < m; ++v) sideOfB[i][v] = int8_t(Orientation(a[j], a[i], b[v]));
  for (size_t k = 0, l = m - 1; k < m; l = k++)
    for (size_t u = 0; u < n; ++u) sideOfA[k][u] = int8_t(Orientation(b[l], b[k], a[u]));
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    for (size_t k = 0, l = m - 1; k < m; l = k++) {
      int o1 = sideOfB[i][l], o2 = sideOfB[i][k];
      int o3 = sideOfA[k][j], o4 = sideOfA[k][i];
      if (o1 != o2 && o3 != o4) return true;
      if ((o1 == 0 && OnSegment(b[l], a[j], a[i])) || (o2 == 0 && OnSegment(b[k], a[j], a[i])) ||
          (o3 == 0 && OnSegment(a[j], b[l], b[k])) || (o4 == 0 && OnSegment(a[i], b[l], b[k])))
        return true;
    }
  }
  return false;
}

bool PolygonsOverlap(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
  if (a.empty() || b.empty()) return false;
  if (a.size() <= 8 && b.size() <= 8) {
    // Boxes, mostly: four points each.
    if (SmallPolygonEdgesCross(a, b)) return true;
    return PolygonContains(b, a[0]) || PolygonContains(a, b[0]);
  }
  for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
    for (size_t k = 0, l = b.size() - 1; k < b.size(); l = k++)
      if (SegmentsIntersect(a[j], a[i], b[l], b[k])) return true;
  // No edges cross: one lies wholly inside the other, or they are apart.
  return PolygonContains(b, a[0]) || PolygonContains(a, b[0]);
}

bool CircleOverlapsPolygon(Vector2 c, float r, const std::vector<Vector2>& poly) {
  if (poly.empty()) return false;
  // A small circle deep inside reaches no edge: radius 1 in the middle of a 10 by 10 box is 5 from
  // each side, so only this test finds it.
  if (PolygonContains(poly, c)) return true;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if (SqrDistanceToSegment(c, poly[j], poly[i]) <= r * r) return true;
  return false;
}

}  // namespace

Shape2D Shape2D::Circle(Vector2 center, float radius) {
  Shape2D s;
  s.kind = Kind::Circle;
  s.center = center;
  // Overlaps() adds radii, so a sign left on would shrink the reach: -1 and 3 would give 2, not 4.
  s.radius = std::fabs(radius);
  return s;
}

Shape2D Shape2D::Polygon(std::vector<Vector2> points) {
  Shape2D s;
  // An empty list becomes None because bounds() reads points[0] of a polygon. The check comes
  // before the move, which leaves the argument's contents unspecified.
  s.kind = points.empty() ? Kind::None : Kind::Polygon;
  s.points = std::move(points);
  return s;
}

Bounds Shape2D::bounds(float z, Vector2 fallback) const {
  switch (kind) {
    case Kind::Circle:
      return Bounds(Vector3(center.x, center.y, z), Vector3(radius * 2, radius * 2, 0));
    case Kind::Polygon: {
      Vector2 lo = points[0], hi = points[0];
      for (auto p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
      }
      Bounds b;
      b.SetMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
      return b;
    }
    case Kind::None:
      break;
  }
  return Bounds(Vector3(fallback.x, fallback.y, z), Vector3());
}

bool Shape2D::Contains(Vector2 p) const {
  switch (kind) {
    case Kind::Circle:
      return (p - center).sqrMagnitude() <= radius * radius;
    case Kind::Polygon:
      return PolygonContains(points, p);
    case Kind::None:
      break;
  }
  return false;
}

bool Shape2D::Overlaps(const Shape2D& o) const {
  // None has to leave here, since the code below takes whatever is not a circle for a polygon.
  if (kind == Kind::None || o.kind == Kind::None) return false;
  if (kind == Kind::Circle && o.kind == Kind::Circle) {
    float r = radius + o.radius;
    return (center - o.center).sqrMagnitude() <= r * r;
  }
  if (kind == Kind::Circle) return CircleOverlapsPolygon(center, radius, o.points);
  if (o.kind == Kind::Circle) return CircleOverlapsPolygon(o.center, o.radius, points);
  return PolygonsOverlap(points, o.points);
}

}  // namespace pb
