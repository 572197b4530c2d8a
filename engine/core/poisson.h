#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace pb {

// Points spread over the rectangle from `lowerLeft` to `upperRight` (edges
// included) with no two closer than `minDistance`, and no spot of the
// rectangle farther than twice that distance from a point. The same
// generator state gives the same points. A distance that is not positive, a
// rectangle that is not finite or one that would need too many points is
// logged and gives no points; corners given the wrong way round are swapped.
std::vector<Vector2> PoissonDiskSample(Vector2 lowerLeft, Vector2 upperRight, float minDistance,
                                       RandomGenerator& random);
// The same, seeded from the process-wide random source.
std::vector<Vector2> PoissonDiskSample(Vector2 lowerLeft, Vector2 upperRight, float minDistance);

}  // namespace pb
