#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace pb {

// Hundreds of trails sample a frame, most of them at rest or pushing a
// point: the rest is told here, where little is kept in registers, and the
// position read, with the vector's growth, is made out of line.
void TrailRenderer::Sample(double now) {
  bool any = points_.size() > head_;
  if (!ordered_ || (any && now - firstBirth_ >= double(time))) {
    Expire(now);
    any = points_.size() > head_;
  }
  if (!emitting) return;
  // Unmoved on the last point, it stays nearer than any positive step.
  if (any && atRest_.set && transform().worldVersion() == restVersion_ && minVertexDistance > 0)
    return;
  Record(now, any);
}

void TrailRenderer::Record(double now, bool any) {
  const Transform& t = transform();
  const Vector3 here = t.position();
  if (!any) {
    firstBirth_ = now;
    // Room for a moving trail's points at the frame rate, made once: grown
    // a point at a time it was remade seven times in its first frames.
    if (points_.capacity() == 0)
      points_.reserve(size_t(std::clamp(double(time) / Engine::kFixedStep, 1.0, 256.0)) + 1);
  } else {
    // Pushed a frame or more ago, the last point is read in place: its line
    // is the one the next point goes to.
    const Point& last = points_.back();
    if (!(Vector3::Distance(last.position, here) >= minVertexDistance)) {
      if (here == last.position) {
        // Come to rest: the placement is made once, so that from here on its
        // version tells whether the object moved.
        restVersion_ = t.settledWorldVersion();
        atRest_.set = true;
      }
      return;
    }
    if (!(now >= last.birth)) ordered_ = false;
  }
  points_.push_back({here, now});
  atRest_.set = false;
}

void TrailRenderer::LateUpdate() { Sample(engine().time().time); }

// In order, it is called only once the first live point is due. Mostly
// one point goes: what drops or sorts points is out of line.
void TrailRenderer::Expire(double now) {
  if (!ordered_) {
    ExpireOutOfOrder(now);
    return;
  }
  const size_t n = points_.size();
  size_t head = head_ + 1;
  while (head < n && now - points_[head].birth >= double(time)) ++head;
  if (head < n) firstBirth_ = points_[head].birth;
  head_ = head;
  if (head * 2 >= n) DropExpired();
}

void TrailRenderer::DropExpired() {
  points_.erase(points_.begin(), points_.begin() + ptrdiff_t(head_));
  head_ = 0;
}

void TrailRenderer::ExpireOutOfOrder(double now) {
  DropExpired();
  std::erase_if(points_, [&](const Point& p) { return now - p.birth >= double(time); });
  if (!points_.empty()) {
    firstBirth_ = points_.front().birth;
    // The last point may be gone.
    atRest_.set = false;
  }
}

Bounds TrailRenderer::bounds() const {
  auto live = points();
  if (live.empty()) return Renderer::bounds();
  Bounds b(live.front().position, Vector3{});
  for (auto& p : live) b.Encapsulate(p.position);
  return b;
}

}  // namespace pb
