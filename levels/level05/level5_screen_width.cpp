/*
 * Spreads horizontal positions for the current camera width, leaving them unchanged when there is
 * no camera manager.
 */
#include "levels/level05/level5_screen_width.h"

#include "framework/scene/camera_manager.h"

namespace pb::level5 {

bool CameraWidthKnown() {
  CameraManager* camera = CameraManager::Instance();
  return camera && camera->cameraHalfWidth != 0;
}

float ExtraHalfWidth() {
  CameraManager* camera = CameraManager::Instance();
  return camera ? camera->cameraHalfWidth - camera->referenceHalfWidth : 0.f;
}

float StretchedX(float x) {
  CameraManager* camera = CameraManager::Instance();
  if (!camera || camera->referenceHalfWidth == 0) return x;
  // With a reference half width of 1000 and a camera of 1200, x = 500 becomes 500 + 200 * 500 /
  // 1000 = 600.
  return x + ExtraHalfWidth() * x / camera->referenceHalfWidth;
}

}  // namespace pb::level5
