#pragma once
#include <string>

#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

// A right drop makes the target play an animator state, optionally hiding
// the item (the target's animation then shows it).
class ActivateAnimationOnTargetBehaviour : public DraggedBehaviour {
  PB_COMPONENT(ActivateAnimationOnTargetBehaviour, DraggedBehaviour)
 public:
  bool hideOriginal = false;
  // Hide through the skeleton's mesh renderer rather than a sprite tint.
  bool originalIsSkeleton = false;
  std::string animationNameOnDropCompatible;
  // With `limitStateJustForTarget`, only targets of this `targetName` play.
  std::string limitStateJustForTargetName;
  bool limitStateJustForTarget = false;

  void OnDragEndCompatible(Draggable::DropTarget& target) override;

 private:
  void HideItem();
};

}  // namespace pb
