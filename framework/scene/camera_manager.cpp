/*
 * Moves the scene's camera and keeps it within bounds. Awake publishes the instance and narrows
 * the x range once; during a frame Offset and SmoothDamp move the camera freely, and LateUpdate
 * then pulls it back into range. followVel and _cameraFollowedObject carry a follow movement from
 * one frame to the next. The static reads work before a manager exists by falling back to the main
 * camera or the reference width.
 */
#include "framework/scene/camera_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace pb {
namespace {

// Critically damped spring step; decay approximates exp(-x) with a polynomial. From 0 towards 100
// at rest, with smoothTime 1 and dt 0.1, x is 0.2 and decay about 0.819, so the result is about
// 1.7 and velocity becomes about 32.8.
float Damp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps the division below finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

}  // namespace

float CameraManager::CurrentHalfWidth() {
  // A width of 0 marks a manager that has not measured its camera yet, so it is passed over.
  if (auto* m = Instance(); m && m->cameraHalfWidth != 0) return m->cameraHalfWidth;
  if (Camera* cam = Camera::main(); cam && cam->halfWidth() > 0) return cam->halfWidth();
  return kDefaultReferenceHalfWidth;
}

float CameraManager::CurrentHalfWidthDifference() {
  if (auto* m = Instance(); m && m->cameraHalfWidth != 0) return m->halfWidthDifference;
  return CurrentHalfWidth() - kDefaultReferenceHalfWidth;
}

float CameraManager::CurrentReferenceHalfWidth() {
  auto* m = Instance();
  return m ? m->referenceHalfWidth : kDefaultReferenceHalfWidth;
}

Camera* CameraManager::camera() const {
  if (_camera) return _camera.get();
  return Camera::main(engine());
}

void CameraManager::Awake() {
  Publish(this);
  _camera = GetComponent<Camera>();
  Camera* cam = camera();
  if (cam) {
    cameraHalfWidth = cam->halfWidth();
  } else {
    // Without a camera the scene is shown as laid out; actors waiting for the
    // width must not wait for ever.
    Log::Error("CameraManager on \"" + name() + "\" finds no camera; using the reference width.");
    cameraHalfWidth = referenceHalfWidth;
  }
  // With a half width of 1365 against 1024 the difference is 341, and a range of -500 to 500
  // shrinks to -159 to 159. A narrower camera gives a negative difference and widens the range.
  halfWidthDifference = cameraHalfWidth - referenceHalfWidth;
  minX += halfWidthDifference;
  maxX -= halfWidthDifference;
}

void CameraManager::OnDestroy() {
  // Clears only its own registration, so a manager published later stays reachable.
  if (Instance() == this) Clear();
}

void CameraManager::LateUpdate() {
  ClampCamera();
  // The flag lasts one frame. A frame without a follow step zeroes the velocity, so the next
  // follow starts from rest.
  if (_cameraFollowedObject) {
    _cameraFollowedObject = false;
  } else {
    followVel = Vector3();
  }
}

void CameraManager::ClampCamera() {
  Camera* cam = camera();
  if (!cam) return;
  Transform& t = cam->transform();
  Vector3 p = t.position();
  // An empty range (a screen wider than the bounds allow) holds the camera at
  // its middle: the scenes' bounds lie evenly about their backdrop, and the
  // actors' stretch about its centre; its minimum would push the view off it.
  auto clamp = [](float v, float lo, float hi) {
    // The empty range must be caught first, because std::clamp is undefined when lo exceeds hi.
    return lo > hi ? (lo + hi) / 2 : std::clamp(v, lo, hi);
  };
  p.x = clamp(p.x, minX, maxX);
  p.y = clamp(p.y, minY, maxY);
  t.SetPosition(p);
}

void CameraManager::OffsetX(float offset) {
  const int64_t frame = Time::frameCount();
  // Calls on frames 10, 11 and 12 log only at 10; a call on 14 logs again. The initial -2 lets
  // even frame 0 log.
  if (frame > _lastOffsetFrame + 1) Log::Info("offset: " + std::to_string(offset));
  _lastOffsetFrame = frame;
  Offset({offset, 0});
}

void CameraManager::Offset(Vector2 offset) {
  Camera* cam = camera();
  if (!cam) return;
  Transform& t = cam->transform();
  t.SetPosition(t.position() + Vector3(offset.x, offset.y, 0));
}

void CameraManager::SmoothDamp(Vector3 objectPosition, float smoothTime, bool followedObject) {
  Camera* cam = camera();
  if (cam) {
    const float dt = float(engine().time().deltaTime);
    if (dt > 0) {
      Transform& t = cam->transform();
      Vector3 p = t.position();
      p.x = Damp(p.x, objectPosition.x, followVel.x, smoothTime, dt);
      p.y = Damp(p.y, objectPosition.y, followVel.y, smoothTime, dt);
      p.z = Damp(p.z, objectPosition.z, followVel.z, smoothTime, dt);
      t.SetPosition(p);
    }
  }
  // Set even when no time has passed, so a zero-length frame does not lose the velocity.
  _cameraFollowedObject = followedObject;
}

void CameraManager::FollowObject(Transform& objectTransform, Vector2 worldTouchPosition) {
  Camera* cam = camera();
  if (!cam) return;
  const float screenX = cam->WorldToScreenPoint({worldTouchPosition.x, worldTouchPosition.y, 0}).x;
  const Rect rect = cam->pixelRect();
  // Edges are measured from the camera's pixel rectangle, which need not start at 0. For one from
  // 0 to 1000, x below 85 or above 915 is near.
  const bool nearLeft = std::abs(screenX - rect.x) < kFollowEdgePixels;
  const bool nearRight = std::abs(screenX - (rect.x + rect.width)) < kFollowEdgePixels;
  if (!nearLeft && !nearRight) return;
  Transform& camTransform = cam->transform();
  const Vector3 before = camTransform.position();
  SmoothDamp({objectTransform.position().x, before.y, before.z}, kFollowSmoothTime, true);
  objectTransform.Translate({before.x - camTransform.position().x, 0, 0}, Space::Self);
}

}  // namespace pb
