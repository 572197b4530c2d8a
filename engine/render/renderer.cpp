/*
 * Supplies the default box, a point at the object's position, and the conversion of a local
 * rectangle to a world box.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"

namespace pb {

Bounds Renderer::bounds() const { return Bounds(transform().position(), Vector3{}); }

Bounds Renderer::WorldBoundsOf(Vector2 localMin, Vector2 localMax) const {
  Matrix4 m = transform().localToWorldMatrix();
  // Under rotation each corner can be an extreme one, so all four go in.
  Bounds b(m.MultiplyPoint(Vector3(localMin.x, localMin.y, 0)), Vector3{});
  b.Encapsulate(m.MultiplyPoint(Vector3(localMax.x, localMin.y, 0)));
  b.Encapsulate(m.MultiplyPoint(Vector3(localMin.x, localMax.y, 0)));
  b.Encapsulate(m.MultiplyPoint(Vector3(localMax.x, localMax.y, 0)));
  return b;
}

}  // namespace pb
