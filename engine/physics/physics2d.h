#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace pb {

class Collider2D;
class Engine;

// Point queries over the colliders of the running engine. Only enabled
// colliders of active objects count; triggers count too. Hits come in the
// order their objects were created, then in component order on each object.
namespace Physics2D {
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

std::vector<Collider2D*> OverlapPointAll(Engine& engine, Vector2 point,
                                         uint32_t layerMask = kAllLayers);
// The first of OverlapPointAll, or null.
Collider2D* OverlapPoint(Engine& engine, Vector2 point, uint32_t layerMask = kAllLayers);

// The same on Engine::Current(); nothing when no engine runs.
std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kAllLayers);
Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers);
}  // namespace Physics2D

}  // namespace pb
