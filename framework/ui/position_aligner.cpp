/*
 * Computes a new x from the object's old one and the half width of the view; Start applies it once
 * and leaves y and z as they were.
 */
#include "framework/ui/position_aligner.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "framework/scene/camera_manager.h"

namespace pb {

float PositionAligner::AlignedX(float x, float halfWidth) const {
  if (shouldPlaceAtPercentage) {
    const float extra = std::fabs(halfWidth - kReferenceHalfWidth);
    if (horizontalPercent != 0) return x + extra * horizontalPercent;
    const float sign = x < 0 ? -1.0f : 1.0f;
    // A half width of 1224 gives extra 200, so x = -512 moves by half of that, to -612.
    return x + sign * extra * std::fabs(x / kReferenceHalfWidth);
  }
  const int bits = int(anchor);
  // Right is tested first, so it wins when both bits are set.
  if (bits & int(PositionAlignerAnchor::Right)) return halfWidth + horizontalOffset;
  if (bits & int(PositionAlignerAnchor::Left)) return horizontalOffset - halfWidth;
  return x;
}

void PositionAligner::Start() {
  Vector3 p = transform().position();
  p.x = AlignedX(p.x, CameraManager::CurrentHalfWidth());
  transform().SetPosition(p);
}

}  // namespace pb
