/*
 * Maps pick and drop events to animations on the item itself, through either the skeleton's track
 * 0 or the animator. An empty animation name skips its event before any component is looked up, so
 * nothing is reported for it.
 */
#include "framework/dragdrop/active_animation_on_self_behaviour.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "framework/dragdrop/drop_target.h"

namespace pb {

SkeletonAnimation* ActiveAnimationOnSelfBehaviour::Skeleton() {
  auto* skeleton = GetComponent<SkeletonAnimation>();
  // The component alone is not enough: callers use state() unchecked, so null is returned for
  // either one missing.
  if (!skeleton || !skeleton->state()) {
    ReportMissing("no skeletal animation");
    return nullptr;
  }
  return skeleton;
}

void ActiveAnimationOnSelfBehaviour::PlayState(const std::string& state) {
  if (auto* animator = GetComponent<Animator>()) {
    animator->Play(state);
  } else {
    ReportMissing("no animator");
  }
}

void ActiveAnimationOnSelfBehaviour::OnDragStart() {
  if (animationOnDragStart.empty()) return;
  if (!useSkeleton) {
    PlayState(animationOnDragStart);
    return;
  }
  SkeletonAnimation* skeleton = Skeleton();
  if (!skeleton) return;
  skeleton->timeScale = 1;
  // Played once on track 0; the follow-up must be added after it, on the same track, to wait for
  // its end.
  skeleton->state()->SetAnimation(0, animationOnDragStart, false);
  if (!animationAfterDragStart.empty())
    skeleton->state()->AddAnimation(0, animationAfterDragStart, true, 0);
}

void ActiveAnimationOnSelfBehaviour::OnDragEndCompatible(Draggable::DropTarget& target) {
  // Matches the object's name, not targetName; an empty setting ignores no target.
  if (!ignoreTargetWithName.empty() && ignoreTargetWithName == target.gameObject()->name) return;
  if (animationOnDropCompatible.empty() || useSkeleton) return;
  PlayState(animationOnDropCompatible);
}

void ActiveAnimationOnSelfBehaviour::PlayDropNotCompatible() {
  if (animationOnDropNotCompatible.empty()) return;
  if (!useSkeleton) {
    PlayState(animationOnDropNotCompatible);
    return;
  }
  if (SkeletonAnimation* skeleton = Skeleton())
    skeleton->state()->SetAnimation(0, animationOnDropNotCompatible, false);
}

}  // namespace pb
