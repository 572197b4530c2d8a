#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace pb {

void TrailRenderer::Sample(double now) {
  auto expired = [&](double birth) { return now - birth >= double(time); };
  if (!ordered_ || (points_.size() > head_ && expired(firstBirth_))) Expire(now);
  if (!emitting) return;
  if (points_.size() == head_) {
    Push(transform().position(), now);
    return;
  }
  const Transform& t = transform();
  // Unmoved on the last point, it stays nearer than any positive step.
  if (atRest_.set && t.worldVersion() == restVersion_ && minVertexDistance > 0) return;
  Vector3 here = t.position();
  if (Vector3::Distance(last_.position, here) >= minVertexDistance) {
    if (!(now >= last_.birth)) ordered_ = false;
    Push(here, now);
  } else if (here == last_.position) {
    // Come to rest: the placement is made once, so that from here on its
    // version tells whether the object moved.
    restVersion_ = t.settledWorldVersion();
    atRest_.set = true;
  }
}

void TrailRenderer::Expire(double now) {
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
  if (points_.size() > head_) {
    firstBirth_ = points_[head_].birth;
    // Only dropping out of order can take the last point.
    if (!ordered_) {
      last_ = points_.back();
      atRest_.set = false;
    }
  }
}

void TrailRenderer::Push(Vector3 position, double now) {
  if (points_.size() == head_) firstBirth_ = now;
  // Built once and copied twice: read back from last_, a just-written
  // point would stall the copy.
  const Point p{position, now};
  points_.push_back(p);
  last_ = p;
  atRest_.set = false;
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
