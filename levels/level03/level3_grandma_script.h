#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class SkeletonAnimation;
class TextBubbleHandler;

// The grandmother who reads. Her tap recognizer is the manager's; she only
// talks: her asides in turn, and the bubble and "speaks" cycle of whatever
// line she is given.
class Level3GrandmaScript : public Component, public IAudioAnimationTarget {
  PB_COMPONENT(Level3GrandmaScript, Component)
 public:
  static void Describe(ClassBuilder<Level3GrandmaScript>& c);

  Vector3 _visualCueOffset{-180, -100, 0};

  // An aside, unless she is talking; the turn passes even when refused.
  void PlayRandomDialog();
  void PlayIdle();
  void PlayTalk();
  void ShowBubble();
  void HideBubble();
  Vector3 visualCuePosition() const;

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  bool isBusy() const { return _isBusy; }
  TextBubbleHandler* textBubbleHandler() const { return _textBubbleHandler.get(); }

 protected:
  void Awake() override;

 private:
  Ref<TextBubbleHandler> _textBubbleHandler;
  Ref<SkeletonAnimation> _skeletonAnimation;
  bool _isBusy = false;
  unsigned _currentGrandmaClipIDIndex = 0;
};

}  // namespace pb
