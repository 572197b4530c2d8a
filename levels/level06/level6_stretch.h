#pragma once
// Until the screen's width is known, and the stretch of a kept point's x.
#include "engine/core/routine.h"
#include "framework/scene/camera_manager.h"

namespace pb {

inline WaitUntil WaitForScreenWidth() {
  return waitWhile([] { return CameraManager::CurrentHalfWidth() == 0; });
}

// x moved out by the extra half width in proportion to its distance from
// the centre.
inline float StretchedX(float x) {
  return x + CameraManager::CurrentHalfWidthDifference() * x /
                 CameraManager::CurrentReferenceHalfWidth();
}

}  // namespace pb
