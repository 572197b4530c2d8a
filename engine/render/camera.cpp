/*
 * Maps between screen pixels and the world for an orthographic view, and picks the main camera.
 * The viewport and the aspect limits give a pixel rectangle; its height against orthographicSize
 * gives the units per pixel, which both point conversions use around the rectangle's centre. The
 * rectangle is worked out afresh on each call, so a resized screen or a changed limit takes effect
 * at once.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"
#include "engine/render/camera_list.h"
#include "engine/platform/platform.h"

namespace pb {
namespace {
Vector2 ScreenSize() {
  auto& screen = Platform::Get().screen;
  // Without a usable screen the reference canvas size stands in, so callers still get a sensible
  // aspect.
  if (!screen || screen->width() <= 0 || screen->height() <= 0) return {2048, 1536};
  return {float(screen->width()), float(screen->height())};
}
}  // namespace

Rect Camera::pixelRect() const {
  Vector2 s = ScreenSize();
  Rect r{viewport.x * s.x, viewport.y * s.y, viewport.width * s.x, viewport.height * s.y};
  if (r.width <= 0 || r.height <= 0) return r;
  const float a = r.width / r.height;
  if (minAspect > 0 && a < minAspect) {
    // The width is kept and the height shrunk: 1000 x 1000 with minAspect 1.25 gives h = 800, and
    // y moves up by 100 to centre it.
    const float h = r.width / minAspect;
    r.y += (r.height - h) / 2;
    r.height = h;
  } else if (maxAspect > 0 && a > maxAspect) {
    const float w = r.height * maxAspect;
    r.x += (r.width - w) / 2;
    r.width = w;
  }
  return r;
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

float Camera::unitsPerPixel() const {
  Rect r = pixelRect();
  return r.height > 0 ? 2.0f * orthographicSize / r.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
  // The z scale of -1 gives points ahead of the camera a negative z, which is why both point
  // conversions negate z.
  Matrix4 cameraToWorld = Matrix4::TRS(transform().position(), transform().rotation(), {1, 1, -1});
  return cameraToWorld.inverse();
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Rect r = pixelRect();
  float upp = unitsPerPixel();
  Vector3 local{(screen.x - r.center().x) * upp, (screen.y - r.center().y) * upp, -screen.z};
  return cameraToWorldMatrix().MultiplyPoint(local);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Rect r = pixelRect();
  float upp = unitsPerPixel();
  Vector3 local = worldToCameraMatrix().MultiplyPoint(world);
  return {r.center().x + local.x / upp, r.center().y + local.y / upp, -local.z};
}

Rect Camera::worldRect() const {
  Vector3 p = transform().position();
  float hw = halfWidth();
  return {p.x - hw, p.y - orthographicSize, 2 * hw, 2 * orthographicSize};
}

void Camera::OnEnable() { engine().Service<CameraList>(); }

Camera* Camera::main(const Engine& engine) {
  Camera* first = nullptr;
  // True only for a usable camera with the tag, which ends the search; the first usable untagged
  // one is kept as the fallback.
  auto consider = [&](Camera* c) {
    const GameObject* object = c->gameObject();
    if (object->destroyPending() || !c->isActiveAndEnabled()) return false;
    if (object->CompareTag("MainCamera")) return true;
    if (!first) first = c;
    return false;
  };
  // Asked several times a frame: the engine's few cameras once one came
  // alive; before that, every object, walked in place.
  if (const CameraList* list = engine.FindService<CameraList>()) {
    for (Camera* c : list->cameras())
      if (consider(c)) return c;
    return first;
  }
  for (auto& object : engine.objects()) {
    if (object->destroyPending() || !object->activeInHierarchy()) continue;
    for (auto& component : object->components())
      if (auto* c = ComponentCast<Camera>(component.get()); c && consider(c)) return c;
  }
  return first;
}

Camera* Camera::main() {
  Engine* engine = Engine::Current();
  return engine ? main(*engine) : nullptr;
}

}  // namespace pb
