#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pb {

// Where a mover of the highway may be let go to send it off the road. The
// component's enabled flag says whether it may be sent off at all.
class Level6LowFlyingTargetArea : public Component {
  PB_COMPONENT(Level6LowFlyingTargetArea, Component)
 public:
  // World units; each holds x min <= x < x min + width, likewise for y.
  std::vector<Rect> rects;

  bool ContainsPoint(Vector3 point) const;
};

}  // namespace pb
