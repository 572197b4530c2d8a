#include "engine/physics/physics2d.h"

#include "engine/core/engine.h"
#include "engine/physics/collider2d.h"

namespace pb::Physics2D {
namespace {
bool InMask(const GameObject& o, uint32_t mask) {
  return o.layer >= 0 && o.layer < 32 && (mask & (1u << o.layer)) != 0;
}
}  // namespace

std::vector<Collider2D*> OverlapPointAll(Engine& engine, Vector2 point, uint32_t layerMask) {
  std::vector<Collider2D*> hits;
  for (auto* c : engine.FindObjectsOfType<Collider2D>()) {
    if (!InMask(*c->gameObject(), layerMask) || !c->isLive()) continue;
    if (c->OverlapPoint(point)) hits.push_back(c);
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
