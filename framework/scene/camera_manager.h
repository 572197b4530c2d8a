#pragma once
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class Camera;
class Transform;

// Sits on the scene's camera: publishes how the camera's half width differs
// from the 1024 units the scenes were laid out for, keeps the camera inside
// the scene's bounds (narrowed by that difference) after every frame's scene
// work, and moves it for panning and for items dragged to a screen edge.
class CameraManager : public Component, public Singleton<CameraManager> {
  PB_COMPONENT(CameraManager, Component)
 public:
  static constexpr float kDefaultReferenceHalfWidth = 1024;
  // A dragged item's touch closer than this to a screen edge moves the camera.
  static constexpr float kFollowEdgePixels = 85;
  static constexpr float kFollowSmoothTime = 1.5f;
  // The clamp comes after every other component's LateUpdate.
  static constexpr int kExecutionOrder = 10000;

  static void Describe(ClassBuilder<CameraManager>& c) { c.order(kExecutionOrder); }

  CameraManager() = default;
  CameraManager(const CameraManager&) = default;

  // Allowed range of the camera's position; x is adjusted when created.
  float minX = 0, maxX = 0;
  float minY = 0, maxY = 0;
  // Aspect ratio times the orthographic half height; 0 until created.
  float cameraHalfWidth = 0;
  float referenceHalfWidth = kDefaultReferenceHalfWidth;
  float halfWidthDifference = 0;
  Vector3 followVel;

  // Class-wide reads that never reach a destroyed manager and never read 0,
  // so "wait while the half width is 0" ends: the camera manager's values,
  // else those of the main camera, else the reference screen's (difference 0).
  static float CurrentHalfWidth();
  static float CurrentHalfWidthDifference();
  static float CurrentReferenceHalfWidth();

  // The camera moved: its own, or the main camera when this object has none.
  Camera* camera() const;

  // Logs "offset: " once at the start of a pan, not on each of its frames.
  void OffsetX(float offset);
  void Offset(Vector2 offset);
  void FollowObject(Transform& objectTransform, Vector2 worldTouchPosition);
  // One frame's step of a critically damped spring towards objectPosition.
  void SmoothDamp(Vector3 objectPosition, float smoothTime, bool followedObject);

  // Clamps the camera into the bounds; when a range is empty, to its middle.
  void ClampCamera();

 protected:
  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Ref<Camera> _camera;
  bool _cameraFollowedObject = false;
  int64_t _lastOffsetFrame = -2;
};

}  // namespace pb
