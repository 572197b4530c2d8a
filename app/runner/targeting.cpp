#include "app/runner/targeting.h"

#include "engine/platform/platform.h"

namespace pb::runner {

std::optional<Vector2> TargetWorldPoint(Engine& engine, const Target& target, std::string& why) {
  if (target.world) return target.world;
  GameObject* object = engine.FindPath(target.path);
  if (!object) {
    why = "no active object '" + target.path + "'";
    return std::nullopt;
  }
  return object->transform().position().xy();
}

Vector2 WorldToPixel(Engine&, Vector2 world) {
  // Until the scene camera exists: a camera at the origin showing the
  // reference half height of 768 units.
  auto& screen = *Platform::Get().screen;
  float pixelsPerUnit = float(screen.height()) / (2 * 768.0f);
  return {world.x * pixelsPerUnit + float(screen.width()) / 2,
          world.y * pixelsPerUnit + float(screen.height()) / 2};
}

}  // namespace pb::runner
