#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class SkeletonAnimation;
class TextBubbleHandler;

// The bee that flies across to praise a right answer or to say a word is
// wrong. An answer during a flight only changes what that flight says.
class Level7Bee : public Component, public IAudioAnimationTarget {
  PB_COMPONENT(Level7Bee, Component)
 public:
  static constexpr Vector3 kOffScreenStart{528, 860, 0};
  static constexpr Vector3 kSpeakingPoint{174, 571, 0};
  static constexpr Vector3 kLeavingPoint{-113, 574, 0};
  static constexpr Vector3 kOffScreenEnd{-479, 853, 0};
  static constexpr float kLegSeconds = 1.35f;
  static constexpr float kLastLegSeconds = 0.9f;
  static constexpr float kLineVolume = 0.5f;

  static void Describe(ClassBuilder<Level7Bee>& c);

  Level7Bee() = default;
  Level7Bee(const Level7Bee&) = default;

  void SayCorrect();
  // The next of its four wrong-word lines, in turn.
  void SayWrong();

  // ---- Reached by name ----
  Routine DoFly();

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  bool isFlying() const { return _isCurrentlyFlying; }
  AudioClipID dialogToSay() const { return _dialogToSay; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Fly();

  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubbleHandler;
  AudioClipID _dialogToSay = AudioClipID::NONE;
  int _wrongCounter = 0;
  bool _isCurrentlyFlying = false;
};

}  // namespace pb
