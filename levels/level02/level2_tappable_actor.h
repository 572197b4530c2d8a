#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"

namespace pb {

class SkeletonAnimation;

// A skeleton actor of the room whose tap goes to the manager (the subclass
// says which report); it takes taps while enabled and can be frozen.
class Level2TappableActor : public Component, public IPressSubscriber {
  PB_COMPONENT(Level2TappableActor, Component)
 public:
  static constexpr int kTouchPriority = 50;
  static void Describe(ClassBuilder<Level2TappableActor>& c);

  Ref<SkeletonAnimation> skeleton;

  void FreezeAnimation();
  void UnfreezeAnimation();

  PressGestureRecognizer* pressGR() const { return _press.get(); }

 protected:
  void Awake() override;
  void OnEnable() override { _press.Subscribe(); }
  void OnDisable() override { _press.Unsubscribe(); }

 private:
  PressSubscription _press;
};

}  // namespace pb
