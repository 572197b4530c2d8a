/*
 * Finds the colliders under a point. Each candidate goes through Consider, which runs the cheap
 * tests first and the exact outline last. The single-hit form collects all hits and takes the
 * first, so it costs as much as the full query.
 */
#include "engine/physics/physics2d.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d_service.h"

namespace pb::Physics2D {
namespace {
bool InMask(const GameObject& o, uint32_t mask) {
  // The range check guards the shift, which is undefined for negative counts or 32 and up. A layer
  // outside 0 to 31 matches no mask, not even kAllLayers.
  return o.layer >= 0 && o.layer < 32 && (mask & (1u << o.layer)) != 0;
}

// No shape holds a point this far outside its bounds (edges count as inside).
bool NearBounds(const Bounds& b, Vector2 p) {
  // The slack grows with the distance from the origin, as float rounding does: a centre at (1000,
  // 0) gives 0.001 + 0.01 = 0.011.
  float m = 1e-3f + 1e-5f * (std::fabs(b.center.x) + std::fabs(b.center.y));
  return std::fabs(p.x - b.center.x) <= b.extents.x + m &&
         std::fabs(p.y - b.center.y) <= b.extents.y + m;
}

void Consider(Collider2D* c, Vector2 point, uint32_t layerMask, std::vector<Collider2D*>& hits) {
  // isLive also turns away colliders whose object or parent is about to be destroyed, which
  // OverlapPoint on the collider does not check.
  if (!InMask(*c->gameObject(), layerMask) || !c->isLive()) return;
  if (NearBounds(c->bounds(), point) && c->OverlapPoint(point)) hits.push_back(c);
}
}  // namespace

std::vector<Collider2D*> OverlapPointAll(Engine& engine, Vector2 point, uint32_t layerMask) {
  std::vector<Collider2D*> hits;
  if (auto* physics = engine.FindService<Physics2DService>()) {
    for (auto* c : physics->colliders()) Consider(c, point, layerMask, hits);
  } else {
    // No collider has come alive yet (a query while a scene is being built).
    for (auto* c : engine.FindObjectsOfType<Collider2D>()) Consider(c, point, layerMask, hits);
  }
  return hits;
}

Collider2D* OverlapPoint(Engine& engine, Vector2 point, uint32_t layerMask) {
  auto hits = OverlapPointAll(engine, point, layerMask);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask) {
  Engine* e = Engine::Current();
  return e ? OverlapPointAll(*e, point, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask) {
  Engine* e = Engine::Current();
  return e ? OverlapPoint(*e, point, layerMask) : nullptr;
}

}  // namespace pb::Physics2D
