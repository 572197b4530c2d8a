#pragma once
#include "engine/core/ref.h"
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

class SkeletonAnimation;

// On a room item: a tap on it makes Lubka on her bed laugh (or now and then
// wave), with or without the wand.
class LiubkaOnTouchBehaviour : public DraggedBehaviour {
  PB_COMPONENT(LiubkaOnTouchBehaviour, DraggedBehaviour)
 public:
  // Draws in [0, 10) at or above this wave instead of laughing.
  static constexpr int kWaveFrom = 8;

  Ref<SkeletonAnimation> liubkaOnBed;

  void OnTouch(Vector2 position) override;
};

}  // namespace pb
