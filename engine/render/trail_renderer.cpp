#include "engine/render/trail_renderer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/trail_system.h"

namespace pb {

TrailRenderer::TrailRenderer() { own_.trail = this; }

TrailRenderer::TrailRenderer(const TrailRenderer& other)
    : Renderer(other), points_(other.points_), head_(other.head_), own_(other.state()) {
  own_.trail = this;
  own_.transform = nullptr;
  own_.atRest = false;
}

// The system leaves a trail when it is disabled, before it is destroyed;
// this only keeps a slot from outliving its trail.
TrailRenderer::~TrailRenderer() {
  if (sampled_) engine().Service<TrailSystem>().Remove(*this);
}

TrailRenderer::Sampling& TrailRenderer::state() {
  return sampled_ ? engine().Service<TrailSystem>().sampled_[slot_] : own_;
}

// Sampled from its first frame of updates on, as a late update would be.
void TrailRenderer::Start() {
  started_ = true;
  engine().Service<TrailSystem>().Add(*this);
}

void TrailRenderer::OnEnable() {
  if (started_) engine().Service<TrailSystem>().Add(*this);
}

void TrailRenderer::OnDisable() {
  if (auto* system = engine().FindService<TrailSystem>()) system->Remove(*this);
}

void TrailRenderer::Clear() {
  points_.clear();
  head_ = 0;
  Sampling& s = state();
  s.ordered = true;
  s.atRest = false;
  s.any = false;
}

void TrailRenderer::Sample(double now) {
  Sampling& s = state();
  s.transform = &transform();
  Sample(s, now);
}

// Hundreds of trails sample a frame, most of them at rest or pushing a
// point: the rest is told here from the sampling line and the transform's
// version, and the position read, with the vector's growth, is made out of
// line.
void TrailRenderer::Sample(Sampling& s, double now) {
  if (!s.ordered || (s.any && now - s.firstBirth >= double(s.time))) Expire(s, now);
  if (!s.emitting) return;
  // Unmoved on the last point, it stays nearer than any positive step.
  if (s.any && s.atRest && s.transform->worldVersion() == s.restVersion &&
      s.minVertexDistance > 0)
    return;
  Record(s, now);
}

void TrailRenderer::Record(Sampling& s, double now) {
  std::vector<Point>& points = s.trail->points_;
  const Vector3 here = s.transform->position();
  if (!s.any) {
    s.firstBirth = now;
    // Room for a moving trail's points at the frame rate, made once: grown
    // a point at a time it was remade seven times in its first frames.
    if (points.capacity() == 0)
      points.reserve(size_t(std::clamp(double(s.time) / Engine::kFixedStep, 1.0, 256.0)) + 1);
  } else {
    // Pushed a frame or more ago, the last point is read in place: its line
    // is the one the next point goes to.
    const Point& last = points.back();
    if (!(Vector3::Distance(last.position, here) >= s.minVertexDistance)) {
      if (here == last.position) {
        // Come to rest: the placement is made once, so that from here on its
        // version tells whether the object moved.
        s.restVersion = s.transform->settledWorldVersion();
        s.atRest = true;
      }
      return;
    }
    if (!(now >= last.birth)) s.ordered = false;
  }
  points.push_back({here, now});
  s.any = true;
  s.atRest = false;
}

// In order, it is called only once the first live point is due. Mostly
// one point goes: what drops or sorts points is out of line.
void TrailRenderer::Expire(Sampling& s, double now) {
  if (!s.ordered) {
    ExpireOutOfOrder(s, now);
    return;
  }
  TrailRenderer& t = *s.trail;
  const size_t n = t.points_.size();
  size_t head = t.head_ + 1;
  while (head < n && now - t.points_[head].birth >= double(s.time)) ++head;
  if (head < n) s.firstBirth = t.points_[head].birth;
  t.head_ = head;
  s.any = head < n;
  if (head * 2 >= n) t.DropExpired();
}

void TrailRenderer::DropExpired() {
  points_.erase(points_.begin(), points_.begin() + ptrdiff_t(head_));
  head_ = 0;
}

void TrailRenderer::ExpireOutOfOrder(Sampling& s, double now) {
  TrailRenderer& t = *s.trail;
  t.DropExpired();
  std::erase_if(t.points_, [&](const Point& p) { return now - p.birth >= double(s.time); });
  s.any = !t.points_.empty();
  if (s.any) {
    s.firstBirth = t.points_.front().birth;
    // The last point may be gone.
    s.atRest = false;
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
