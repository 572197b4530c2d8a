#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "levels/level01/level1_interfaces.h"

namespace pb {

class GameObject;
class SkeletonAnimation;
class Text;

// A self-contained ladybird puppet with its own bubble object; a tap on it is
// told to the manager.
class Level1LadybirdScript : public Component, public IPressSubscriber {
  PB_COMPONENT(Level1LadybirdScript, Component)
 public:
  static constexpr int kTouchPriority = 40;

  Ref<GameObject> bubble;
  // Not filled by the code.
  Ref<Text> bubbleText;
  Ref<ILevel1LadybirdSubscriber> level1Manager;
  Ref<SkeletonAnimation> skeletonAnimation;

  void ShowBubble();
  void HideBubble();
  void PlayIdle();
  void PlayTalk();
  void PressWasRecognized(PressGestureRecognizer& gestureRecognizer, GameObject& target) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  PressSubscription _press;
};

}  // namespace pb
