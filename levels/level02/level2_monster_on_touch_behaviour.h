#pragma once
#include <string>

#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

// A toy monster that plays an animation (and a sound) when tapped; the end
// event of that animation shows the original monster again.
class MonsterOnTouchBehaviour : public DraggedBehaviour {
  PB_COMPONENT(MonsterOnTouchBehaviour, DraggedBehaviour)
 public:
  static void Describe(ClassBuilder<MonsterOnTouchBehaviour>& c);

  std::string activateAnimationOnTouch;
  std::string audioOnTouch;

  void OnTouch(Vector2 position) override;
  void OnAnimationFinished();
};

}  // namespace pb
