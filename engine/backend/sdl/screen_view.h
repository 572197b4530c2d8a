#pragma once
#include "engine/core/math.h"

namespace pb {

class Camera;

// Maps world points to window pixels (origin top-left, y down) through the main
// camera; without a camera, through the reference view: the world origin at the
// centre, 768 units of half height, x stretched with the aspect.
class ScreenView {
 public:
  ScreenView(const Camera* camera, float pixelWidth, float pixelHeight);

  Vector2 ToPixels(Vector3 world) const;
  // Window pixels per world unit (the same along both axes).
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The world rectangle the window shows.
  Rect visibleWorld() const;
  float pixelHeight() const { return height_; }
  float pixelWidth() const { return width_; }

 private:
  const Camera* camera_;
  float width_, height_;
  float pixelsPerUnit_;
  // The camera's mapping, worked out once per frame rather than once per point.
  Matrix4 worldToCamera_;
  Vector2 viewCentre_;
};

}  // namespace pb
