#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "levels/level02/level2_interfaces.h"

namespace pb {

class SkeletonAnimation;

// Lubka's grandmother: a tap on her goes to the manager; the manager and the
// clip-to-bubble bridge drive her animations by method name.
class GrandmotherScript : public Component, public IPressSubscriber {
  PB_COMPONENT(GrandmotherScript, Component)
 public:
  static constexpr int kTouchPriority = 50;
  static void Describe(ClassBuilder<GrandmotherScript>& c);

  // Set by the manager when the scene starts; found in the scene otherwise.
  Ref<ILevel2GrandmotherSubscriber> level2Manager;
  Ref<SkeletonAnimation> skeleton;

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;

  void SetupPose();
  void PlayIdle();
  void PlayTalk();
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
