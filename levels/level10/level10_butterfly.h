/*
 * Declares an audio animation target that turns the start and end of a clip into a subtitle bubble
 * and a skeleton animation.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class SkeletonAnimation;
class TextBubbleHandler;

// The butterfly that names each verdict of the search.
class Level10Butterfly : public Component, public IAudioAnimationTarget {
  PB_COMPONENT(Level10Butterfly, Component)
 public:
  Level10Butterfly() = default;
  Level10Butterfly(const Level10Butterfly&) = default;

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Both are looked up on this same object in Awake; without the bubble handler the butterfly
  // still animates.
  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubbleHandler;
};

}  // namespace pb
