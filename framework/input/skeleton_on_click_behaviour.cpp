/*
 * Answers a click on animation track 0 and claims it even when there is no skeleton to animate.
 */
#include "framework/input/skeleton_on_click_behaviour.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/render/particle_system.h"

namespace pb {

bool SkeletonOnClickBehaviour::OnClicked() {
  if (auto* skeleton = GetComponent<SkeletonAnimation>()) {
    if (AnimationState* state = skeleton->state()) {
      state->SetAnimation(0, skeletonOnClickAnimationName, false);
      // The looping idle is queued behind the one-shot click animation; an empty name queues
      // nothing.
      if (!skeletonIdleAnimationName.empty())
        state->AddAnimation(0, skeletonIdleAnimationName, true, 0);
    }
  }
  if (visualCue) visualCue->Stop();
  return true;
}

}  // namespace pb
