#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/audio/audio_clip_id.h"
#include "narration/text/text_id.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;
class TextBubbleHandler;

// What the bee and the UFO share: they fly in from off screen to their home,
// chatter when tapped, can be dragged around and fly home when let go, and
// show their subtitles in a bubble that follows them. Their home spreads with
// the screen width.
class Level5Flyer : public Component, public ITouchSubscriber, public IAudioAnimationTarget {
  PB_COMPONENT(Level5Flyer, Component)
 public:
  static constexpr int kTouchPriority = 35;
  static constexpr float kFlightSpeed = 450;
  static constexpr float kLineVolume = 0.5f;

  Level5Flyer() = default;
  Level5Flyer(const Level5Flyer&) = default;
  static void Describe(ClassBuilder<Level5Flyer>& c);

  // Off-screen point it flies in from.
  Vector3 startPosition;
  Ref<ParticleSystem> visualCue;

  void EnterScene();
  virtual void DidEnterScene();
  // Back off screen, its tap lines from the first again.
  void Reinitialize();
  // Its talk ends, after `delay` seconds when it is above 0.
  void StopTalking(float delay = 0);
  virtual void PlayIdle() {}
  void PlayLine1();
  void PlayLine2();

  bool isActive() const { return _isActive; }
  bool isBusy() const { return _isBusy; }
  bool isAtHome() const;
  Vector3 home() const { return _originalPosition; }
  int pressedCounter() const { return _pressedCounter; }
  Routine UpdateStartPosition();

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }
  void StartTalkAnimation(AudioClipID) override {}
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- What each of them does its own way ----
  virtual AudioClipID humClip() const { return AudioClipID::NONE; }
  virtual Vector3 smallBubbleExtra() const { return {}; }
  virtual AudioClipID line1() const { return AudioClipID::NONE; }
  virtual AudioClipID line2() const { return AudioClipID::NONE; }
  virtual void OnEnterScene() {}
  virtual void OnDragMoved() {}
  virtual void FlyHome() {}
  virtual void Tapped() {}
  virtual void DoStopTalking() {}

  void Hum(float volume) const;
  void Loop(const char* animation) const;
  void SetSortingOrder(int order) const;
  // Shows the bubble with `text`, its scale a share of the initial one, at
  // the normal or the small offset.
  void ShowBubble(TextID text, Vector2 scaleShare, bool small) const;
  void HideBubble() const;
  bool Speak(AudioClipID clip, bool interrupt);
  void SubscribeTouches();

  Ref<SkeletonAnimation> _skeletonAnimation;
  Ref<TextBubbleHandler> _textBubbleHandler;
  Vector3 _textBubbleOffset;
  Vector3 _textBubbleOffsetWhenSmall;
  Vector3 _initialTextBubbleScale{1, 1, 1};
  Vector3 _originalTouchPoint;
  Vector3 _originalPosition;
  Vector3 _dragStartPosition;
  float _maxTravelledDistanceForPress = 10;
  bool _pressFailed = false;
  int _sortingOrder = 4;
  int _sortingOrderWhenDragged = 9;
  bool _isActive = false;
  bool _isBusy = false;
  bool _hasFinger = false;
  int _pressedCounter = 0;
  float _idleSfxVolume = 0.15f;
  float _busySfxVolume = 0.5f;

 private:
  Routine StopTalkingAfter(float delay);
  GameObject* BubbleScaled() const;
};

}  // namespace pb
