#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"
#include "narration/audio/audio_animation_target.h"
#include "narration/text/text_id.h"

namespace pb {

class ParticleSystem;
class Renderer;
class SkeletonAnimation;
class TextBubbleHandler;

// Dadizi and the bird under the fireworks: each tells a tap from a quick
// flick from a slow drag by itself, follows the finger once a touch is no
// longer a tap, and flies home afterwards. The two differ in a few hooks.
class Level12TouchActor : public Component, public ITouchSubscriber, public IAudioAnimationTarget {
  PB_COMPONENT(Level12TouchActor, Component)
 public:
  static constexpr int kTouchPriority = 70;
  static constexpr float kMaxTravelForPress = 10;
  static constexpr float kMinTravelForSwipe = 150;
  static constexpr float kMaxTimeForSwipe = 0.2f;
  static constexpr float kHomeSpeed = 1550;

  static void Describe(ClassBuilder<Level12TouchActor>& c);

  Level12TouchActor() = default;
  Level12TouchActor(const Level12TouchActor&) = default;

  Ref<ParticleSystem> visualCue;
  Vector3 positionBeforeSwipe;
  bool touchesEnabled = true;

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

  void MoveToStart();
  void DidMoveToStart();
  void ReorderToBack();

  bool isBusy() const { return _isBusy; }
  Vector3 homePosition() const { return _homePosition; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // ---- What differs between the two ----
  virtual void OnTouchTaken() {}
  virtual void OnPress() {}
  virtual void OnSwipe() {}
  virtual bool FliesHomeAfterSwipe() const { return true; }
  virtual void OnSwipeTimedOut() {}
  // Which tweens the flight home stops (default: all of them).
  virtual void StopTweensForFlightHome();

  // Line bookkeeping for StartTalkAnimation / StopTalkAnimation.
  void BeginLine(TextID text);
  void EndLine();
  void Loop(const char* animation);
  void PlayThenIdle(const char* animation);
  void SetSortingOrder(int order);

  Ref<SkeletonAnimation> _skeleton;
  Ref<TextBubbleHandler> _bubble;
  Vector3 _homePosition;

 private:
  Vector3 FingerPoint(const GloamTouch& touch) const;

  Ref<Renderer> _renderer;
  int _sortingOrder = 0;
  bool _isBusy = false;
  bool _hasTouch = false;
  Vector3 _touchDownPoint;
  Vector3 _dragStartPosition;
  double _initialTouchTime = 0;
  bool _pressFailed = false;
  bool _swipeFailed = false;
};

}  // namespace pb
