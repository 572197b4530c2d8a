#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"
#include "levels/level01/level1_interfaces.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_clip_id.h"

namespace pb {

class SkeletonAnimation;
class TextBubbleHandler;

// The striped fly: a tap buzzes a line, a carry follows the finger and is
// reported to the manager, which flies the fly along its routes.
class Level1StripedFly : public Component, public ITouchSubscriber, public IAudioAnimationTarget {
  PB_COMPONENT(Level1StripedFly, Component)
 public:
  static constexpr int kTouchPriority = 30;
  static constexpr float kLineVolume = 0.5f;

  // Scene data: receives the carry events.
  Ref<ILevel1StripedFlySubscriber> level1Manager;

  float _tapMaxFailDistance = 10;
  float _tapMaxFailSeconds = 0.1f;
  Vector3 _textBubbleOffset{350, 140, 0};

  bool isBusyTalking() const { return _isBusyTalking; }
  bool touchesEnabled() const { return _touchesEnabled; }
  bool isBeingCarried() const { return _tapFailed; }
  bool isFlipped() const { return _isFlipped; }
  int pressedLineCounter() const { return _pressedLineCounter; }

  // ITouchSubscriber
  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

  // Speech
  void PlayNextBuzz();
  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;
  // Stops its buzz lines while one plays.
  void StopBuzzing();

  // For the manager.
  void SetTouchesEnabled(bool enabled) { _touchesEnabled = enabled; }
  void SetFlipX(bool flipX);

  void PlayIdle();
  void PlayPressed();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  SkeletonAnimation* skeleton() const;

  bool _tapFailed = false;
  bool _isBusyTalking = false;
  int _pressedLineCounter = 0;
  Vector3 _originalPosition;
  Vector3 _originalTouchPoint;
  double _touchStartTime = 0;
  bool _touchesEnabled = true;
  bool _isFlipped = false;
  Ref<TextBubbleHandler> _textBubbleHandler;
  float _bubbleScaleX = 1;
};

}  // namespace pb
