#pragma once
#include "engine/core/component.h"

namespace pb {

// Only the Left and Right bits are read.
enum class PositionAlignerAnchor {
  None = 0,
  Top = 1,
  Left = 2,
  Bottom = 4,
  Right = 8,
  TopLeft = 3,
  TopRight = 9,
  BottomLeft = 6,
  BottomRight = 12
};

// Keeps an object at its place on screens wider than the 1024-unit half
// width the scenes were laid out for: pinned to the left or right edge, or
// pushed out in proportion. Only x changes, once, when the scene starts.
class PositionAligner : public Component {
  PB_COMPONENT(PositionAligner, Component)
 public:
  PositionAligner() = default;
  PositionAligner(const PositionAligner&) = default;

  static constexpr float kReferenceHalfWidth = 1024;

  PositionAlignerAnchor anchor = PositionAlignerAnchor::None;
  float horizontalOffset = 0;
  bool shouldPlaceAtPercentage = false;
  float horizontalPercent = 0;

  // The new world x for a view of half width h.
  float AlignedX(float x, float halfWidth) const;

 protected:
  void Start() override;
};

}  // namespace pb
