/*
 * Tests a point against a list of rectangles; one hit is enough, and an empty list contains
 * nothing.
 */
#include "levels/level06/level6_low_flying_target_area.h"

namespace pb {

bool Level6LowFlyingTargetArea::ContainsPoint(Vector3 point) const {
  for (const Rect& r : rects) {
    if (point.x >= r.x && point.x < r.x + r.width && point.y >= r.y && point.y < r.y + r.height)
      return true;
  }
  return false;
}

}  // namespace pb
