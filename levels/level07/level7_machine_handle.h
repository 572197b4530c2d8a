#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;

// The machine's handle. Its tap goes to the level manager, which is the
// recognizer's delegate; the handle only animates.
class Level7MachineHandle : public Component {
  PB_COMPONENT(Level7MachineHandle, Component)
 public:
  static constexpr int kTouchPriority = 50;

  static void Describe(ClassBuilder<Level7MachineHandle>&) {}

  Level7MachineHandle() = default;
  Level7MachineHandle(const Level7MachineHandle&) = default;

  // ---- Scene data ----
  Ref<ParticleSystem> visualCue;

  void PlayPressed();
  void SetupPose();
  void PlayVisualCue();
  void StopVisualCue();

  PressSubscription& press() { return _pressGR; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<SkeletonAnimation> _skeletonAnimation;
  PressSubscription _pressGR;
};

}  // namespace pb
