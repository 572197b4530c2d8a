#pragma once
// What a hit item does instead of vanishing: play its "pressed" once and fly
// on visible, or (the UFO) vanish and let its parachute sink off the screen.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace pb {

class SkeletonAnimation;

class Level11ItemSpecialAction : public Component {
  PB_COMPONENT(Level11ItemSpecialAction, Component)
 public:
  virtual void HandleSpecialAction() {}
};

class Level11SimpleSpecialAction : public Level11ItemSpecialAction {
  PB_COMPONENT(Level11SimpleSpecialAction, Level11ItemSpecialAction)
 public:
  void HandleSpecialAction() override;

 protected:
  void Awake() override;

 private:
  Ref<SkeletonAnimation> _skeletonAnimation;
};

class Level11UfoSpecialAction : public Level11ItemSpecialAction {
  PB_COMPONENT(Level11UfoSpecialAction, Level11ItemSpecialAction)
 public:
  static void Describe(ClassBuilder<Level11UfoSpecialAction>& c);
  static constexpr float kSoundVolume = 0.3f;
  static constexpr float kDropSpeed = 800;   // units per second at full size
  static constexpr float kDropBottom = -1300;
  static constexpr float kDropRise = 300;    // per unit of scale

  // Kept outside the UFO's hierarchy: the UFO's fade would hide it.
  Ref<GameObject> parachute;

  void HandleSpecialAction() override;
  Routine HandleParachuteDrop();

 protected:
  void Start() override;
};

}  // namespace pb
