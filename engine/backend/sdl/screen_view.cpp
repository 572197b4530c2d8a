/*
 * Turns world points into window pixels with one scale for both axes, which the constructor works
 * out along with the camera's matrix and centre. A camera that changes later needs a new view.
 */
#include "engine/backend/sdl/screen_view.h"

#include "engine/render/camera.h"

namespace pb {

ScreenView::ScreenView(const Camera* camera, float w, float h)
    : camera_(camera), width_(w), height_(h) {
  float halfHeight = camera ? camera->orthographicSize : Camera::kReferenceHalfHeight;
  float viewHeight = camera ? camera->pixelRect().height : h;
  // A 768-pixel view with half height 768 gives 0.5. The fallback of 1 keeps visibleWorld from
  // dividing by zero.
  pixelsPerUnit_ = halfHeight > 0 && viewHeight > 0 ? viewHeight / (2 * halfHeight) : 1.0f;
  if (camera) {
    worldToCamera_ = camera->worldToCameraMatrix();
    viewCentre_ = camera->pixelRect().center();
  }
}

Vector2 ScreenView::ToPixels(Vector3 world) const {
  if (camera_) {
    // As Camera::WorldToScreenPoint, with the origin moved to the top.
    Vector3 local = worldToCamera_.MultiplyPoint(world);
    return {viewCentre_.x + local.x * pixelsPerUnit_,
            height_ - (viewCentre_.y + local.y * pixelsPerUnit_)};
  }
  return {width_ / 2 + world.x * pixelsPerUnit_, height_ / 2 - world.y * pixelsPerUnit_};
}

Rect ScreenView::visibleWorld() const {
  if (camera_) return camera_->worldRect();
  float hw = width_ / 2 / pixelsPerUnit_, hh = height_ / 2 / pixelsPerUnit_;
  return {-hw, -hh, 2 * hw, 2 * hh};
}

}  // namespace pb
