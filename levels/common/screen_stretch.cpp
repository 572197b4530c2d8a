#include "levels/common/screen_stretch.h"

#include "framework/scene/camera_manager.h"

namespace pb {

ScreenStretch ScreenStretch::Current() {
  return {CameraManager::CurrentHalfWidthDifference(), CameraManager::CurrentReferenceHalfWidth()};
}

WaitUntil ScreenWidthKnown() {
  // The class-wide read falls back to the main camera and the reference
  // screen, so the wait ends in a scene without a camera manager too.
  return until([] { return CameraManager::CurrentHalfWidth() != 0; });
}

}  // namespace pb
