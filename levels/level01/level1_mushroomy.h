#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

// The talking mushroom: a tap plays its hat animation and its line.
class Level1Mushroomy : public Component, public IPressSubscriber, public IAudioAnimationTarget {
  PB_COMPONENT(Level1Mushroomy, Component)
 public:
  int touchPriority = 90;
  std::string idleAnimationName = "idle";
  std::string pressedAnimationName = "play_hat";

  void PressWasRecognized(PressGestureRecognizer& gestureRecognizer, GameObject& target) override;
  // Whatever the clip, the bubble shows the mushroom's own text.
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  PressSubscription _press;
};

}  // namespace pb
