#pragma once
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

// The ceiling lamp swings when tapped.
class CeilLampOnTouch : public DraggedBehaviour {
  PB_COMPONENT(CeilLampOnTouch, DraggedBehaviour)
 public:
  static constexpr const char* kTouchState = "CeilLampTouch";
  void OnTouch(Vector2 position) override;
};

}  // namespace pb
