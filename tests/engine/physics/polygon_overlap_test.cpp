// The overlap test of two polygons answers as testing every pair of edges
// one by one does, touching edges and corners included.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/shape2d.h"

namespace pb {
namespace {

// Every pair of edges crossed or touching, else one inside the other: the
// plain way, one pair after another.
int Side(Vector2 a, Vector2 b, Vector2 c) {
  // The sign of the cross product of b - a and c - a says on which side of the line through a and
  // b the point c lies. For a = (0, 0), b = (2, 0), c = (1, 1) it is 2 * 1 - 0 * 1 = 2, so the
  // answer is 1. There is no tolerance: 0 means exactly on the line in floats.
  float v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
bool Within(Vector2 p, Vector2 a, Vector2 b) {
  // A box check, so it proves a point to be on the segment only once Side has given 0 for it. The
  // bounds are inclusive, so that the ends count as touching.
  return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
         p.y <= std::max(a.y, b.y);
}
bool EdgesMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  int o1 = Side(a, b, c), o2 = Side(a, b, d), o3 = Side(c, d, a), o4 = Side(c, d, b);
  // The ends of each segment lie on different sides of the other. A 0 differs from 1 and -1 too,
  // so an end resting on the other segment can be caught here already.
  if (o1 != o2 && o3 != o4) return true;
  // Segments on one line give four zeros and come down here. From (-1, 0) to (1, 0) and from (1,
  // 0) to (3, 0) meet, as c = (1, 0) is within a and b; starting the second at (2, 0) leaves no
  // end within the other.
  return (o1 == 0 && Within(c, a, b)) || (o2 == 0 && Within(d, a, b)) ||
         (o3 == 0 && Within(a, c, d)) || (o4 == 0 && Within(b, c, d));
}
bool PairByPair(const Shape2D& a, const Shape2D& b) {
  const auto& p = a.points;
  const auto& q = b.points;
  // j trails i by one and starts at the last point, so the closing edge is tested as well. Both
  // outlines need at least one point, because p[0] and q[0] are read below.
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
    for (size_t k = 0, l = q.size() - 1; k < q.size(); l = k++)
      if (EdgesMeet(p[j], p[i], q[l], q[k])) return true;
  // With no edges meeting, the outlines are apart or one holds the other whole, so one point of
  // each decides it. Both directions are asked since either may be the inner one.
  return b.Contains(p[0]) || a.Contains(q[0]);
}

Shape2D Box(Vector2 centre, Vector2 size, float degrees = 0) {
  float r = degrees * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
  std::vector<Vector2> points;
  for (Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
    Vector2 h{corner.x * size.x / 2, corner.y * size.y / 2};
    // The corner is turned before the centre is added, so the box turns about its own middle. A
    // size of 0 folds the four corners into a line or a point.
    points.push_back({centre.x + h.x * c - h.y * s, centre.y + h.x * s + h.y * c});
  }
  return Shape2D::Polygon(points);
}

// Either: where exact sums would touch but floats may land either side.
enum class Want { Apart, Overlap, Either };

struct Case {
  const char* name;
  Shape2D a, b;
  Want want;
};

TEST(PolygonOverlapTest, TableOfTouchingAndApartCases) {
  const Shape2D square = Box({0, 0}, {2, 2});
  // The dent at (2, 2) opens to the left, so a box around (0.8, 2) lies inside the convex hull but
  // outside the outline.
  const Shape2D arrow = Shape2D::Polygon({{0, 0}, {4, 2}, {0, 4}, {2, 2}});  // concave
  const Case cases[] = {
      {"apart", square, Box({5, 0}, {2, 2}), Want::Apart},
      {"edge to edge", square, Box({2, 0}, {2, 2}), Want::Overlap},
      {"corner to corner", square, Box({2, 2}, {2, 2}), Want::Overlap},
      {"a hair apart", square, Box({2.0001f, 0}, {2, 2}), Want::Apart},
      {"corner on an edge", square, Box({1 + std::sqrt(2.0f), 0}, {2, 2}, 45), Want::Either},
      {"crossing", square, Box({1, 1}, {2, 2}), Want::Overlap},
      {"one inside the other", square, Box({0.2f, 0}, {0.5f, 0.5f}, 30), Want::Overlap},
      {"the same square", square, square, Want::Overlap},
      {"a plus of two bars", Box({0, 0}, {6, 1}), Box({0, 0}, {1, 6}), Want::Overlap},
      {"flat boxes on one line, apart", Box({0, 0}, {2, 0}), Box({3, 0}, {2, 0}), Want::Apart},
      {"flat boxes on one line, meeting", Box({0, 0}, {2, 0}), Box({2, 0}, {2, 0}), Want::Overlap},
      {"a point box on a corner", square, Box({1, 1}, {0, 0}), Want::Overlap},
      {"a point box inside", square, Box({0.5f, 0.5f}, {0, 0}), Want::Overlap},
      {"in the notch of a concave outline", arrow, Box({0.8f, 2}, {0.4f, 0.4f}), Want::Apart},
      {"a point on the notch's edge", arrow, Box({1, 3}, {0, 0}), Want::Overlap},
      {"turned boxes apart", Box({0, 0}, {2, 2}, 45), Box({2.9f, 0}, {2, 2}, 45), Want::Apart},
      {"turned boxes edge to edge", Box({0, 0}, {2, 2}, 30), Box({-1, 1.7320508f}, {2, 2}, 30),
       Want::Either},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Asked both ways round, as the answer must not depend on which shape comes first.
    EXPECT_EQ(c.a.Overlaps(c.b), PairByPair(c.a, c.b));
    EXPECT_EQ(c.b.Overlaps(c.a), PairByPair(c.b, c.a));
    // The written answer also guards against Overlaps and PairByPair being wrong in the same way.
    if (c.want != Want::Either) {
      EXPECT_EQ(c.a.Overlaps(c.b), c.want == Want::Overlap);
    }
  }
}

// Boxes on a coarse grid, often touching, turned by right angles or at
// random, and now and then flat; triangles and polygons of up to 9 points.
TEST(PolygonOverlapTest, RandomShapesAnswerAsPairByPair) {
  RandomGenerator random(21);
  auto unit = [&] { return float(random.NextDouble()); };
  // Whole numbers make shared corners and edges frequent, and a size of 0 gives the flat boxes.
  auto grid = [&](int n) { return float(int(unit() * float(n))); };
  auto shape = [&]() -> Shape2D {
    switch (int(unit() * 4)) {
      case 0:
        return Box({grid(8), grid(8)}, {grid(5), grid(5)}, 90 * grid(4));
      case 1:
        return Box({unit() * 8, unit() * 8}, {unit() * 5, unit() * 5}, unit() * 360);
      case 2:
        return Shape2D::Polygon({{grid(8), grid(8)}, {grid(8), grid(8)}, {grid(8), grid(8)}});
      default: {
        std::vector<Vector2> points;
        // Gives 3 to 9 points in random order, so outlines may be concave, cross themselves or
        // repeat a point.
        int n = 3 + int(unit() * 7);
        for (int i = 0; i < n; ++i) points.push_back({grid(10), grid(10)});
        return Shape2D::Polygon(points);
      }
    }
  };
  int overlapping = 0;
  for (int i = 0; i < 20000; ++i) {
    Shape2D a = shape(), b = shape();
    bool want = PairByPair(a, b);
    ASSERT_EQ(a.Overlaps(b), want) << "case " << i;
    overlapping += want;
  }
  // Both answers come up often enough to mean something.
  EXPECT_GT(overlapping, 4000) << overlapping;
  // Of 20000 pairs, more than a fifth and fewer than four fifths must overlap.
  EXPECT_LT(overlapping, 16000) << overlapping;
}

}  // namespace
}  // namespace pb
