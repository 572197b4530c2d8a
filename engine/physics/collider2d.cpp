/*
 * Builds the world-space outlines of the colliders and keeps them until something changes.
 * cachedWorldShape is the centre: the subclass says whether its fields differ and supplies the
 * local outline, which is then placed by the transform. Bounds, point tests and placed() all go
 * through it, so they agree with each other. The cache is written from const methods without a
 * lock, so one collider must not be queried from two threads at once.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics2d_service.h"

namespace pb {
namespace {
// Compares and remembers in one step.
template <class T>
bool Differs(T& built, const T& now) {
  if (built == now) return false;
  built = now;
  return true;
}

// The local outline placed in the world, reusing the storage of `out`.
void PlaceInWorld(const Shape2D& local, const Transform& t, Shape2D& out) {
  out.kind = local.kind;
  // Clearing keeps the capacity, so a moving polygon need not allocate on each rebuild.
  out.points.clear();
  switch (local.kind) {
    case Shape2D::Kind::Circle: {
      Vector3 s = t.lossyScale();
      // Absolute values let a mirrored object keep its size: scale (-2, 1) with radius 0.5 gives
      // radius 1.
      float scale = std::max(std::fabs(s.x), std::fabs(s.y));
      out.center = t.TransformPoint(local.center).xy();
      out.radius = std::fabs(local.radius * scale);
      return;
    }
    case Shape2D::Kind::Polygon: {
      Matrix4 m = t.localToWorldMatrix();
      for (auto p : local.points) out.points.push_back(m.MultiplyPoint(p).xy());
      return;
    }
    case Shape2D::Kind::None:
      break;
  }
  out = {};
}
}  // namespace

uint64_t Collider2D::NextId() {
  // Atomic, so colliders made on different threads still get different ids.
  static std::atomic<uint64_t> next{1};
  return next++;
}

void Collider2D::OnEnable() { engine().Service<Physics2DService>(); }

const Shape2D& Collider2D::cachedWorldShape() const {
  // Every field is compared (no short cut), so each is remembered.
  bool shapeChanged = ShapeFieldsChanged();
  // Compared here because the subclasses build the offset into their outlines but leave it out of
  // ShapeFieldsChanged.
  bool offsetChanged = Differs(cache_.offset, offset);
  // The valid flag forces the first build even when the fields equal the remembered defaults, such
  // as a circle of radius 0.
  bool fieldsChanged = !cache_.valid || shapeChanged || offsetChanged;
  if (fieldsChanged) cache_.local = LocalShape();
  const Transform& t = transform();
  // A mere move comes in here with the local outline still good, so only the placing is redone.
  if (fieldsChanged || cache_.transformVersion != t.worldVersion()) {
    PlaceInWorld(cache_.local, t, cache_.shape);
    Vector3 origin = t.TransformPoint(offset);
    cache_.bounds = cache_.shape.bounds(t.position().z, origin.xy());
    cache_.transformVersion = t.worldVersion();
    cache_.valid = true;
    ++cache_.version;
  }
  return cache_.shape;
}

Bounds Collider2D::bounds() const {
  // Called for its effect: it brings cache_.bounds up to date before that is returned.
  cachedWorldShape();
  return cache_.bounds;
}

Collider2D::Placed Collider2D::placed() const {
  const Shape2D& shape = cachedWorldShape();
  // The pointers lead into this collider's own cache: they must not outlive it, and what they show
  // changes with the next rebuild.
  return {&shape, &cache_.bounds, cache_.version};
}

bool Collider2D::isLive() const {
  if (!isActiveAndEnabled()) return false;
  for (const Transform* t = &transform(); t; t = t->parent())
    if (t->gameObject()->destroyPending()) return false;
  return true;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  return isActiveAndEnabled() && cachedWorldShape().Contains(point);
}

Shape2D BoxCollider2D::LocalShape() const {
  // A negative size gives the same box: (-2, 4) has half extents (1, 2), and the corners keep
  // their order.
  Vector2 h{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
  return Shape2D::Polygon({offset + Vector2(-h.x, -h.y), offset + Vector2(h.x, -h.y),
                           offset + Vector2(h.x, h.y), offset + Vector2(-h.x, h.y)});
}

bool BoxCollider2D::ShapeFieldsChanged() const { return Differs(builtSize_, size); }

Shape2D CircleCollider2D::LocalShape() const { return Shape2D::Circle(offset, radius); }

bool CircleCollider2D::ShapeFieldsChanged() const { return Differs(builtRadius_, radius); }

Shape2D PolygonCollider2D::LocalShape() const {
  if (points.size() < 3) return {};
  std::vector<Vector2> moved;
  moved.reserve(points.size());
  // The offset goes into a copy, so the points the game set are not touched.
  for (auto p : points) moved.push_back(p + offset);
  return Shape2D::Polygon(std::move(moved));
}

// Compares the whole list on each call, but copies it only when it differs.
bool PolygonCollider2D::ShapeFieldsChanged() const { return Differs(builtPoints_, points); }

}  // namespace pb
