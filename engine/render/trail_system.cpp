#include "engine/render/trail_system.h"

namespace pb {

namespace {
// How many trails ahead the walk asks for what a sample will read.
constexpr size_t kAhead = 8;
}  // namespace

// A sample reads the trail's transform and, unless the trail rests, its
// point list: two objects of each trail's own, hundreds of them a frame,
// each a wait on the memory when reached cold. They are asked for a few
// trails ahead, so that they are in by the trail's turn.
void TrailSystem::Tick(FramePhase phase, double) {
  if (phase != FramePhase::LateUpdate) return;
  const double now = engine_.time().time;
  const size_t n = sampled_.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + kAhead < n) {
      const TrailRenderer::Sampling& ahead = sampled_[i + kAhead];
      __builtin_prefetch(ahead.transform);
      if (!ahead.atRest) __builtin_prefetch(&ahead.trail->points_);
    }
    TrailRenderer::Sample(sampled_[i], now);
  }
}

void TrailSystem::Add(TrailRenderer& trail) {
  if (trail.sampled_) return;
  trail.own_.trail = &trail;
  trail.own_.transform = &trail.transform();
  trail.slot_ = sampled_.size();
  sampled_.push_back(trail.own_);
  trail.sampled_ = true;
}

void TrailSystem::Remove(TrailRenderer& trail) {
  if (!trail.sampled_) return;
  trail.own_ = sampled_[trail.slot_];
  if (trail.slot_ + 1 != sampled_.size()) {
    sampled_[trail.slot_] = sampled_.back();
    sampled_[trail.slot_].trail->slot_ = trail.slot_;
  }
  sampled_.pop_back();
  trail.sampled_ = false;
}

}  // namespace pb
