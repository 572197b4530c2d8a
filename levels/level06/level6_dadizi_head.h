#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class ParticleSystem;
class PressGestureRecognizer;
class SkeletonAnimation;
class TextBubbleHandler;

// Dadizi's head, peeping in at the top of the road. Its press recognizer is
// scene data; the manager subscribes it and decides what a tap does.
class Level6DadiziHead : public Component, public IAudioAnimationTarget {
  PB_COMPONENT(Level6DadiziHead, Component)
 public:
  static void Describe(ClassBuilder<Level6DadiziHead>& c);

  Level6DadiziHead() = default;
  Level6DadiziHead(const Level6DadiziHead&) = default;

  Ref<ParticleSystem> visualCue;
  // Set while it speaks and while the manager's hide routine moves it.
  bool isBusy = false;

  void AppearOnScreen(float duration);
  void PlayVisualCue();
  void StopVisualCue();
  void PlayPressed();
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  Vector3 onScreenPosition() const { return _onScreenPosition; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine UpdateStartPosition();

  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubbleHandler;
  Vector3 _onScreenPosition{-615, 555, 0};
};

}  // namespace pb
