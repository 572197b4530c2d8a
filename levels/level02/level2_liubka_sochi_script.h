#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "levels/level02/level2_interfaces.h"

namespace pb {

class SkeletonAnimation;

// Standing Lubka of the first phase: a tap on her goes to the manager; the
// clip-to-bubble bridge drives her talk by method name.
class LiubkaSochiScript : public Component, public IPressSubscriber {
  PB_COMPONENT(LiubkaSochiScript, Component)
 public:
  static constexpr int kTouchPriority = 50;
  static void Describe(ClassBuilder<LiubkaSochiScript>& c);

  // Set by the manager when the scene starts; found in the scene otherwise.
  Ref<ILevel2LiubkaSochiSubscriber> level2Manager;
  Ref<SkeletonAnimation> skeleton;

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;

  void SetIdleAnimation();
  void SetTalkAnimation();
  void FreezeAnimation();
  void UnfreezeAnimation();

  PressGestureRecognizer* pressGR() const { return _press.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  PressSubscription _press;
};

}  // namespace pb
