/*
 * Thins a trail greedily: each segment is stretched from its anchor point for as long as every
 * point skipped stays close to it in position and age.
 */
#include "engine/backend/sdl/trail_runs.h"

#include <algorithm>
#include <cmath>

namespace pb {

void TrailRuns(const std::vector<TrailPixel>& points, float maxLength,
                               std::vector<size_t>& kept) {
  kept.clear();
  if (points.empty()) return;
  kept.push_back(0);
  constexpr float kOffLine = 0.5f, kOffAge = 1.0f / 256;
  maxLength = std::max(maxLength, 8.0f);
  size_t anchor = 0;
  auto joins = [&](size_t from, size_t to) {
    Vector2 a = points[from].at, chord = points[to].at - a;
    float length = chord.magnitude();
    if (length > maxLength) return false;
    for (size_t k = from + 1; k < to; ++k) {
      Vector2 off = points[k].at - a;
      float t = length > 0 ? Vector2::Dot(off, chord) / (length * length) : 0;
      // A point that falls behind the start or beyond the end means the trail doubles back.
      if (t < 0 || t > 1) return false;
      if ((off - chord * t).magnitude() > kOffLine) return false;
      float age = Mathf::Lerp(points[from].along, points[to].along, t);
      if (std::fabs(points[k].along - age) > kOffAge) return false;
    }
    return true;
  };
  // If 0 to 2 joins but 0 to 3 does not, point 2 is kept and becomes the new anchor.
  for (size_t j = 2; j < points.size(); ++j) {
    if (joins(anchor, j)) continue;
    anchor = j - 1;
    kept.push_back(anchor);
  }
  if (points.size() > 1) kept.push_back(points.size() - 1);
}

}  // namespace pb
