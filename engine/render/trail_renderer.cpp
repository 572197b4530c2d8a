#include "engine/render/trail_renderer.h"

#include "engine/core/time.h"

namespace pb {

void TrailRenderer::Sample(double now) {
  std::erase_if(points_, [&](const Point& p) { return now - p.birth >= double(time); });
  if (!emitting) return;
  Vector3 here = transform().position();
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) {
    points_.push_back({here, now});
  }
}

void TrailRenderer::LateUpdate() { Sample(Time::time()); }

Bounds TrailRenderer::bounds() const {
  if (points_.empty()) return Renderer::bounds();
  Bounds b(points_.front().position, Vector3{});
  for (auto& p : points_) b.Encapsulate(p.position);
  return b;
}

}  // namespace pb
