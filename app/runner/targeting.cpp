#include "app/runner/targeting.h"

#include <algorithm>

#include "engine/physics/collider2d.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"

namespace pb::runner {

std::optional<Vector2> TargetWorldPoint(Engine& engine, const Target& target, std::string& why) {
  if (target.world) return target.world;
  GameObject* object = engine.FindPath(target.path);
  if (!object) {
    why = "no active object '" + target.path + "'";
    return std::nullopt;
  }
  if (auto* collider = object->GetComponent<Collider2D>()) return collider->bounds().center.xy();
  return object->transform().position().xy();
}

bool IsInViewAndTappable(Engine& engine, const Target& target, float minSize) {
  GameObject* object = engine.FindPath(target.path);
  auto* collider = object ? object->GetComponent<Collider2D>() : nullptr;
  if (!collider || !collider->enabled()) return false;
  const Bounds bounds = collider->bounds();
  if (std::min(bounds.size().x, bounds.size().y) < minSize) return false;
  const Vector2 pixel = WorldToPixel(engine, bounds.center.xy());
  auto& screen = *Platform::Get().screen;
  return pixel.x >= 0 && pixel.y >= 0 && pixel.x <= float(screen.width()) &&
         pixel.y <= float(screen.height());
}

Vector2 WorldToPixel(Engine& engine, Vector2 world) {
  if (Camera* camera = Camera::main(engine)) return camera->WorldToScreenPoint(world).xy();
  // A scene without a camera: one at the origin showing the reference half
  // height of 768 units.
  auto& screen = *Platform::Get().screen;
  float pixelsPerUnit = float(screen.height()) / (2 * 768.0f);
  return {world.x * pixelsPerUnit + float(screen.width()) / 2,
          world.y * pixelsPerUnit + float(screen.height()) / 2};
}

}  // namespace pb::runner
