#pragma once
#include "engine/core/ref.h"
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

class GameObject;

// After a right drop the item glides onto `tweenTarget`'s place, size and
// angles.
class TweenToTransformOnDropBehaviour : public DraggedBehaviour {
  PB_COMPONENT(TweenToTransformOnDropBehaviour, DraggedBehaviour)
 public:
  // May be empty: then nothing glides.
  Ref<GameObject> tweenTarget;
  float time = 0.5f;
  int initialSortOrder = 0;  // kept for scene data; unused

  void OnDragEndCompatible(Draggable::DropTarget& target) override;
};

}  // namespace pb
