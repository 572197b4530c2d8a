#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"
#include "levels/level03/level3_interfaces.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_clip_id.h"
#include "narration/text/text_id.h"

namespace pb {

class SkeletonAnimation;
class TextBubbleHandler;

// An object flying across the night sky (its flights are the manager's). A
// touch held still is a tap, however long: it speaks, or plays "pressed"
// when it cannot talk. A move of more than 10 units, or any move after
// 0.1 s, makes it a drag that carries the object.
class Level4RandomObject : public Component, public ITouchSubscriber, public IAudioAnimationTarget {
  PB_COMPONENT(Level4RandomObject, Component)
 public:
  static constexpr int kTouchPriority = 17;
  static void Describe(ClassBuilder<Level4RandomObject>& c);

  bool isBusy = false;
  float originalY = 0;
  Ref<ILevel4RandomObjectSubscriber> eventsDelegate;
  bool canTalk = false;
  TextID textID = TextID::NONE;
  AudioClipID audioClipID = AudioClipID::NONE;

  float _tapMaxFailDistance = 10;
  float _tapMaxFailSeconds = 0.1f;

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

  void StartInteraction();
  void PlayTappedAnimation();
  void PlayIdleAnimation();

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  bool isBusyTalking() const { return _isBusyTalking; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Its own skeleton, or those of its children that have `animation`.
  void PlayEverywhere(const char* animation, bool onlyWhereKnown);
  Vector3 WorldPoint(const GloamTouch& touch) const;

  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubbleHandler;
  bool _tapFailed = false;
  bool _draggingStarted = false;
  bool _isBusyTalking = false;
  Vector3 _originalPosition, _originalTouchPoint;
  double _touchStartTime = 0;
};

}  // namespace pb
