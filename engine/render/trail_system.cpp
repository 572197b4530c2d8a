#include "engine/render/trail_system.h"

namespace pb {

void TrailSystem::Tick(FramePhase phase, double) {
  if (phase != FramePhase::LateUpdate) return;
  const double now = engine_.time().time;
  for (TrailRenderer::Sampling& s : sampled_) TrailRenderer::Sample(s, now);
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
