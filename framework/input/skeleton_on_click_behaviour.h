#pragma once
#include <string>

#include "engine/core/ref.h"
#include "framework/input/simple_on_click_behaviour.h"

namespace pb {

class ParticleSystem;

// Plays a click animation on the object's skeleton, then its idle, and
// stops the effect that drew attention to the object.
class SkeletonOnClickBehaviour : public SimpleOnClickBehaviour {
  PB_COMPONENT(SkeletonOnClickBehaviour, SimpleOnClickBehaviour)
 public:
  SkeletonOnClickBehaviour() = default;
  SkeletonOnClickBehaviour(const SkeletonOnClickBehaviour&) = default;

  std::string skeletonIdleAnimationName;
  std::string skeletonOnClickAnimationName;
  Ref<ParticleSystem> visualCue;  // may be unset

  bool OnClicked() override;
};

}  // namespace pb
