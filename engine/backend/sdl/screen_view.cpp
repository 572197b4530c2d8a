#include "engine/backend/sdl/screen_view.h"

#include "engine/render/camera.h"

namespace pb {

ScreenView::ScreenView(const Camera* camera, float w, float h)
    : camera_(camera), width_(w), height_(h) {
  float halfHeight = camera ? camera->orthographicSize : Camera::kReferenceHalfHeight;
  float viewHeight = camera ? camera->pixelRect().height : h;
  pixelsPerUnit_ = halfHeight > 0 && viewHeight > 0 ? viewHeight / (2 * halfHeight) : 1.0f;
}

Vector2 ScreenView::ToPixels(Vector3 world) const {
  if (camera_) {
    Vector3 s = camera_->WorldToScreenPoint(world);
    return {s.x, height_ - s.y};
  }
  return {width_ / 2 + world.x * pixelsPerUnit_, height_ / 2 - world.y * pixelsPerUnit_};
}

Rect ScreenView::visibleWorld() const {
  if (camera_) return camera_->worldRect();
  float hw = width_ / 2 / pixelsPerUnit_, hh = height_ / 2 / pixelsPerUnit_;
  return {-hw, -hh, 2 * hw, 2 * hh};
}

}  // namespace pb
