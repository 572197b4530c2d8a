#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"
#include "levels/level03/level3_interfaces.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;
class TextBubbleHandler;

// The witch in the night sky. Her first accepted touch starts her song; a
// tap after it asks the manager for a la-la-la, a quick long swipe for her
// loop; a touch that travels is a drag that moves her.
class Level4DadiziScript : public Component, public ITouchSubscriber, public IAudioAnimationTarget {
  PB_COMPONENT(Level4DadiziScript, Component)
 public:
  static constexpr int kTouchPriority = 10;
  static void Describe(ClassBuilder<Level4DadiziScript>& c);

  Ref<ILevel4DadiziSubscriber> gesturesDelegate;
  Vector3 positionBeforeSwipe;
  bool touchesEnabled = false;
  Ref<ParticleSystem> visualCue;
  Ref<SkeletonAnimation> skeletonAnimation;

  float _maxTravelledDistanceForPress = 10;
  float _minTravelledDistanceForSwipe = 150;
  float _maxTimeForSwipe = 0.2f;

  Vector3 lalalaOffset() const { return _lalalaOffset; }
  bool hasSungSong() const { return _hasSungSong; }
  bool isBusyTalking() const { return _isBusyTalking; }

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

  void PlayIdle();
  void PlaySing();
  void PlaySingOnce();
  void OnPress();
  void OnSwipe();

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SingSong();
  Vector3 WorldPoint(const GloamTouch& touch) const;
  float Elapsed() const;

  Vector3 _lalalaOffset{100, 220, 0};
  Ref<TextBubbleHandler> _textBubbleHandler;
  Vector3 _originalTouchPoint, _dragStartPosition;
  double _initialTouchTime = 0;
  bool _pressFailed = false;
  bool _swipeFailed = false;
  bool _hasSungSong = false;
  bool _isBusyTalking = false;
};

}  // namespace pb
