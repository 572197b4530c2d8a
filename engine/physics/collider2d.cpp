#include "engine/physics/collider2d.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d_service.h"

namespace pb {

uint64_t Collider2D::NextId() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

void Collider2D::OnEnable() { engine().Service<Physics2DService>(); }

Shape2D Collider2D::worldShape() const {
  Shape2D local = LocalShape();
  const Transform& t = transform();
  switch (local.kind) {
    case Shape2D::Kind::Circle: {
      Vector3 s = t.lossyScale();
      float scale = std::max(std::fabs(s.x), std::fabs(s.y));
      return Shape2D::Circle(t.TransformPoint(local.center).xy(), local.radius * scale);
    }
    case Shape2D::Kind::Polygon: {
      std::vector<Vector2> world;
      world.reserve(local.points.size());
      for (auto p : local.points) world.push_back(t.TransformPoint(p).xy());
      return Shape2D::Polygon(std::move(world));
    }
    case Shape2D::Kind::None:
      break;
  }
  return {};
}

Bounds Collider2D::bounds() const {
  Vector3 origin = transform().TransformPoint(offset);
  return worldShape().bounds(transform().position().z, origin.xy());
}

bool Collider2D::isLive() const {
  if (!isActiveAndEnabled()) return false;
  for (const Transform* t = &transform(); t; t = t->parent())
    if (t->gameObject()->destroyPending()) return false;
  return true;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  return isActiveAndEnabled() && worldShape().Contains(point);
}

Shape2D BoxCollider2D::LocalShape() const {
  Vector2 h{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
  return Shape2D::Polygon({offset + Vector2(-h.x, -h.y), offset + Vector2(h.x, -h.y),
                           offset + Vector2(h.x, h.y), offset + Vector2(-h.x, h.y)});
}

Shape2D CircleCollider2D::LocalShape() const { return Shape2D::Circle(offset, radius); }

Shape2D PolygonCollider2D::LocalShape() const {
  if (points.size() < 3) return {};
  std::vector<Vector2> moved;
  moved.reserve(points.size());
  for (auto p : points) moved.push_back(p + offset);
  return Shape2D::Polygon(std::move(moved));
}

}  // namespace pb
