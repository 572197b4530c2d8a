#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/time.h"

namespace pb {

void TrailRenderer::Sample(double now) {
  auto expired = [&](const Point& p) { return now - p.birth >= double(time); };
  if (ordered_) {
    points_.erase(points_.begin(), std::find_if_not(points_.begin(), points_.end(), expired));
  } else {
    std::erase_if(points_, expired);
  }
  if (!emitting) return;
  Vector3 here = transform().position();
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance) {
    if (!points_.empty() && !(now >= points_.back().birth)) ordered_ = false;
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
