#pragma once
// The touch handling that the square's flying rocks, stones and items share:
// a touch is a tap unless a move comes more than 10 pixels from touch-down
// or later than 0.1 s after it (a finger resting still and lifted late is a
// tap); from the next move on it drags the object, and the field pauses the
// object's flight while it is held.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"

namespace pb {

class ParticleSystem;
class SkeletonAnimation;

class Level8FlyingTouch : public Component, public ITouchSubscriber {
  PB_COMPONENT(Level8FlyingTouch, Component)
 public:
  static constexpr float kMaxTravelledDistanceForPress = 10;  // screen pixels
  static constexpr float kMaxTravelledTimeForPress = 0.1f;    // seconds

  Ref<ParticleSystem> visualCue;  // may be absent

  void PlayPressed();
  void EnableTouches() { _touchesEnabled = true; }
  void DisableTouches() { _touchesEnabled = false; }
  void EnableDragging() { _touchesEnabled = true; }
  void DisableDragging() { _touchesEnabled = false; }
  bool touchesEnabled() const { return _touchesEnabled; }
  bool isBeingDragged() const { return _isBeingDragged; }

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

 protected:
  virtual int touchPriority() const = 0;
  virtual void OnPress() = 0;
  virtual void ReportDragStarted() = 0;
  virtual void ReportDragEnded() = 0;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Ref<SkeletonAnimation> _skeletonAnimation;

 private:
  Vector2 _touchDownScreenPoint;
  Vector3 _touchDownWorldPoint;
  Vector3 _dragStartPosition;
  double _trackingStartTime = 0;
  bool _isBeingDragged = false;
  bool _pressFailed = false;
  bool _touchesEnabled = true;
};

}  // namespace pb
