#pragma once
#include <string>

#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

class Animator;
class SkeletonAnimation;

// The item animates itself when picked and dropped: through its skeletal
// animation (track 0) with `useSkeleton`, else through its animator's states.
class ActiveAnimationOnSelfBehaviour : public DraggedBehaviour {
  PB_COMPONENT(ActiveAnimationOnSelfBehaviour, DraggedBehaviour)
 public:
  bool useSkeleton = false;
  std::string animationOnDragStart;
  // Queued looping after the pick animation (skeleton only).
  std::string animationAfterDragStart;
  // Animator only: a right drop plays nothing with `useSkeleton`.
  std::string animationOnDropCompatible;
  std::string animationOnDropNotCompatible;
  // A right drop on the target object of this name plays nothing.
  std::string ignoreTargetWithName;

  void OnDragStart() override;
  void OnDragEndCompatible(Draggable::DropTarget& target) override;
  void OnDragEndNotCompatible() override { PlayDropNotCompatible(); }
  void OnDragEndedNotOnTarget() override { PlayDropNotCompatible(); }

 private:
  void PlayDropNotCompatible();
  void PlayState(const std::string& state);
  SkeletonAnimation* Skeleton();
};

}  // namespace pb
