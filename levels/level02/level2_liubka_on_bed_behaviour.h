#pragma once
#include "engine/core/ref.h"
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

class LiubkaOnBedScript;
class SkeletonAnimation;

// Marks a room item as tied to Lubka on her bed; every drag hook keeps the
// empty base. The references are scene data that nothing reads.
class LiubkaOnBedBehaviour : public DraggedBehaviour {
  PB_COMPONENT(LiubkaOnBedBehaviour, DraggedBehaviour)
 public:
  Ref<LiubkaOnBedScript> liubkaOnBed;
  Ref<SkeletonAnimation> skeletonAnimation;
};

}  // namespace pb
