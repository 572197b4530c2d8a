#pragma once
#include "engine/core/game_object.h"

namespace pb {

class Engine;

// An orthographic camera. The half height is fixed in world units (768 fits
// the 2048 x 1536 reference canvas); the width follows the screen's aspect,
// so wider screens show more of the world left and right. Screen points are
// in pixels with the origin at the lower-left corner; z is the distance in
// front of the camera.
class Camera : public Component {
  PB_COMPONENT(Camera, Component)
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  static constexpr float kReferenceHalfHeight = 768.0f;

  float orthographicSize = kReferenceHalfHeight;
  // The part of the screen drawn into, in fractions of the screen.
  Rect viewport{0, 0, 1, 1};
  // The narrowest and widest views shown (width over height; 0 sets no
  // limit). A screen outside them gets bars: above and below when narrower,
  // left and right when wider, so the view keeps its whole laid-out width.
  float minAspect = 0;
  float maxAspect = 0;
  Color backgroundColor = Color::black();

  // Width over height of the pixel rect.
  float aspect() const;
  // The viewport on the screen, narrowed to the aspect limits, centred.
  Rect pixelRect() const;
  int pixelWidth() const { return int(pixelRect().width); }
  int pixelHeight() const { return int(pixelRect().height); }
  float halfWidth() const { return orthographicSize * aspect(); }
  // World units per screen pixel inside the view (bars excluded).
  float unitsPerPixel() const;

  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // The world's visible rectangle.
  Rect worldRect() const;

  // World into camera space: the camera's position and rotation undone,
  // looking down -z as orthographic cameras do (scale is ignored).
  Matrix4 worldToCameraMatrix() const;
  Matrix4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

  // The first active, enabled camera tagged "MainCamera", else the first
  // active, enabled camera; null when there is none (or no engine).
  static Camera* main();
  static Camera* main(const Engine& engine);

 protected:
  // Brings up the engine's list of cameras.
  void OnEnable() override;
};

}  // namespace pb
