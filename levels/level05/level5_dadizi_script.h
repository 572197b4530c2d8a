#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "levels/level05/level5_interfaces.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;

// Dadizi beside her clock in phase 1: her taps go to the manager; her lines
// play her own animations and fill her bubble.
class Level5DadiziScript : public Component, public IPressSubscriber, public IAudioAnimationTarget {
  PB_COMPONENT(Level5DadiziScript, Component)
 public:
  static constexpr int kTouchPriority = 50;

  Level5DadiziScript() = default;
  Level5DadiziScript(const Level5DadiziScript&) = default;

  Ref<ParticleSystem> visualCue;
  Ref<ILevel5DadiziSubscriber> eventsDelegate;

  void PlayIdle();
  void PlayPressed();
  void PlayLookNumbers();

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  PressGestureRecognizer* pressGR() const { return _pressGR.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Loop(const char* animation);

  PressSubscription _pressGR;
  Ref<SkeletonAnimation> _skeletonAnimation;
};

// The clock's numbers as one skeleton that jumps off the clock in phase 1.
class Level5NumbersScript : public Component {
  PB_COMPONENT(Level5NumbersScript, Component)
 public:
  Level5NumbersScript() = default;
  Level5NumbersScript(const Level5NumbersScript&) = default;

  // "explode" once, then "idle" for good.
  void PlayExplode();
  void PlayIdle();

 protected:
  void Awake() override;

 private:
  Ref<SkeletonAnimation> _skeletonAnimation;
};

}  // namespace pb
