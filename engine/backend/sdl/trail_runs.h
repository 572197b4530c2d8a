#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace pb {

// A trail's point in window pixels.
struct TrailPixel {
  Vector2 at;
  float along;  // 0 new .. 1 about to expire
};

// The points a trail is drawn through. A trail is sampled every few pixels
// and the software renderer pays for each triangle by its bounding box, so a
// run of points within half a pixel of one line, with their age (and so
// colour and width) spread evenly along it, becomes one segment no longer
// than maxLength (at least 8 pixels). The first and last points are kept.
void TrailRuns(const std::vector<TrailPixel>& points, float maxLength, std::vector<size_t>& kept);

}  // namespace pb
