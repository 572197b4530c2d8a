/*
 * Keeps a list of animated objects and moves them on once a frame, in the animations phase. Remove
 * blanks an entry instead of erasing it, so the list keeps its order until Tick has walked its
 * copy and sweeps out the blanks.
 */
#include "engine/anim/animation_system.h"

#include <algorithm>

#include "engine/core/guarded.h"

namespace pb {

void AnimationSystem::Add(Animated* animated) {
  if (!animated) return;
  for (auto& a : animated_)
    if (a.get() == animated) return;
  animated_.emplace_back(animated);
}

void AnimationSystem::Remove(Animated* animated) {
  for (auto& a : animated_)
    if (a.get() == animated) a.Reset();
}

void AnimationSystem::Tick(FramePhase phase, double) {
  if (phase != FramePhase::Animations) return;
  float dt = float(engine_.time().deltaTime);
  // Listeners may enable or disable others: walk a copy.
  std::vector<Ref<Animated>> now = std::move(walk_);
  // An object added during the walk is not in the copy and first moves on the next frame.
  now.assign(animated_.begin(), animated_.end());
  for (auto& a : now) {
    Animated* x = a.get();
    if (!x) continue;
    // Removed meanwhile?
    if (std::none_of(animated_.begin(), animated_.end(), [x](auto& r) { return r.get() == x; }))
      continue;
    Guarded("an animation listener", [&] { x->Animate(dt); });
  }
  std::erase_if(animated_, [](const Ref<Animated>& r) { return !r; });
  now.clear();
  walk_ = std::move(now);
}

}  // namespace pb
