#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/press_gesture_recognizer.h"
#include "framework/input/touch_subscriber.h"
#include "narration/audio/audio_animation_target.h"

namespace pb {

class SkeletonAnimation;
class TextBubbleHandler;

// Lubka listening to the story. Shut until the manager opens her after it:
// then a tap on her upper body (`pressGR`, on a child object) says wow, and
// rubbing her feet (her own box) makes her giggle.
class Level3LubkaScript : public Component,
                          public ITouchSubscriber,
                          public IPressSubscriber,
                          public IAudioAnimationTarget {
  PB_COMPONENT(Level3LubkaScript, Component)
 public:
  static constexpr int kTouchPriority = 50;
  static void Describe(ClassBuilder<Level3LubkaScript>& c);

  Ref<PressGestureRecognizer> pressGR;
  bool isInteractable = false;

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch&) override {}
  void TouchCancelled(const GloamTouch&) override {}
  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;

  void PlayIdle();
  void PlayLaugh();
  void StopLaugh() { _isLaughing = false; }
  void PlayLookAtBook();
  void ShowBubble();
  void HideBubble();

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  bool isLaughing() const { return _isLaughing; }
  TextBubbleHandler* textBubbleHandler() const { return _textBubbleHandler.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Inside(Vector2 point) const;

  Ref<TextBubbleHandler> _textBubbleHandler;
  Ref<SkeletonAnimation> _skeletonAnimation;
  bool _isLaughing = false;
  Vector3 _lastLubkaTouchPoint;
  unsigned _currentClipIDIndex = 0;
};

}  // namespace pb
