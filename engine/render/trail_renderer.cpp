#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace pb {

void TrailRenderer::Sample(double now) {
  auto expired = [&](const Point& p) { return now - p.birth >= double(time); };
  if (ordered_) {
    head_ = size_t(std::find_if_not(points_.begin() + ptrdiff_t(head_), points_.end(), expired) -
                   points_.begin());
    if (head_ * 2 >= points_.size()) {
      points_.erase(points_.begin(), points_.begin() + ptrdiff_t(head_));
      head_ = 0;
    }
  } else {
    points_.erase(points_.begin(), points_.begin() + ptrdiff_t(head_));
    head_ = 0;
    std::erase_if(points_, expired);
  }
  if (!emitting) return;
  Vector3 here = transform().position();
  if (points_.size() == head_ ||
      Vector3::Distance(points_.back().position, here) >= minVertexDistance) {
    if (points_.size() > head_ && !(now >= points_.back().birth)) ordered_ = false;
    points_.push_back({here, now});
  }
}

void TrailRenderer::LateUpdate() { Sample(engine().time().time); }

Bounds TrailRenderer::bounds() const {
  auto live = points();
  if (live.empty()) return Renderer::bounds();
  Bounds b(live.front().position, Vector3{});
  for (auto& p : live) b.Encapsulate(p.position);
  return b;
}

}  // namespace pb
