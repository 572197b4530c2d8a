#pragma once
// The bird that flies across the square saying a line: after a wrong item
// in the search for the toaster, and on its errands to Dadizi's necklace.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

class SkeletonAnimation;
class TextBubbleHandler;

class Level8Bird : public Component, public IAudioAnimationTarget {
  PB_COMPONENT(Level8Bird, Component)
 public:
  static void Describe(ClassBuilder<Level8Bird>& c);
  static constexpr float kFlightSeconds = 3;
  static constexpr float kLineAfter = 0.3f;

  float outOfScreenX = 1450;  // moved right by the extra half width

  void SayWrong();
  void StartFlight();
  void SetFlipX(bool flip);
  void PlayIdle();
  void PlayTalkWrong();
  bool isFlying() const { return _isFlying; }

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  Routine DoFly();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Routine UpdateStartPosition();
  void SayLine();

  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubble;
  int _wrongLineCounter = 0;
  AudioClipID _lineToSay = AudioClipID::NONE;
  bool _isFlying = false;
};

}  // namespace pb
