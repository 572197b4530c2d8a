/*
 * Declares a component that both receives presses and serves as an audio animation target, so the
 * object that is tapped is also the one that acts out the speech.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "levels/level06/level6_interfaces.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;
class TextBubbleHandler;

// The worm beside Dadizi: a tap goes to the manager, which lets it answer
// once Dadizi has spoken.
class Level6Worm : public Component, public IPressSubscriber, public IAudioAnimationTarget {
  PB_COMPONENT(Level6Worm, Component)
 public:
  static constexpr int kTouchPriority = 70;

  Level6Worm() = default;
  Level6Worm(const Level6Worm&) = default;

  Ref<ParticleSystem> visualCue;
  Ref<ILevel6WormSubscriber> eventsDelegate;

  // Lasts until the component is next enabled, since OnEnable is what subscribes again.
  void DisableTouches();
  void PlayPressed();
  void PlayIdle();
  void PlayVisualCue();

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Attached in Awake with kTouchPriority, which has to happen before OnEnable subscribes it.
  PressSubscription _pressGR;
  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubbleHandler;
};

}  // namespace pb
