#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/input/press_subscription.h"
#include "levels/level13/level13_interfaces.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/text/text_id.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;
class TextBubbleHandler;

// Dadizi by Santa's meadow: her body and her hat report taps, she idles with
// flashes, and speaks her six lines with her bubble. The manager decides
// when a tap makes her speak.
class Level13Dadizi : public Component, public IPressSubscriber, public IAudioAnimationTarget {
  PB_COMPONENT(Level13Dadizi, Component)
 public:
  static constexpr int kBodyPressPriority = 70;
  static constexpr int kHatPressPriority = 80;
  static constexpr float kIdleCycleSeconds = 18;
  static constexpr float kLineVolume = 0.5f;

  static void Describe(ClassBuilder<Level13Dadizi>& c);

  Level13Dadizi() = default;
  Level13Dadizi(const Level13Dadizi&) = default;

  // ---- Scene data ----
  Ref<ParticleSystem> visualCue;
  Ref<GameObject> hat;
  Ref<ParticleSystem> hatVisualCue;

  Ref<ILevel13DadiziSubscriber> eventsDelegate;

  void PlayIdle();
  void PlayTalk();
  // Her next exclamation, unless she is speaking.
  void PlayLine();
  bool SayText(TextID textID);

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;
  void PressWasRecognized(PressGestureRecognizer& gestureRecognizer, GameObject& target) override;

  Routine DoPlayIdle();

  PressGestureRecognizer* hatPressGR() const { return _hatPressGR.get(); }
  TextBubbleHandler* bubble() const { return _textBubbleHandler.get(); }
  bool isBusy() const { return _isBusy; }
  int lineCounter() const { return _lineCounter; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  PressSubscription _pressGR;
  PressSubscription _hatPressGR;
  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubbleHandler;
  bool _isBusy = false;
  int _lineCounter = 0;
};

}  // namespace pb
