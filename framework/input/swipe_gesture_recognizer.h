#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"

namespace pb {

class GameObject;
class SwipeGestureRecognizer;

class ISwipeSubscriber {
 public:
  virtual ~ISwipeSubscriber() = default;
  virtual void SwipeWasRecognized(SwipeGestureRecognizer& gestureRecognizer,
                                  GameObject& target) = 0;
};

// A quick swipe that begins on the object's box collider: at least
// `minDistance` units in the x-y plane within `maxTime` seconds.
class SwipeGestureRecognizer : public Component, public ITouchSubscriber {
  PB_COMPONENT(SwipeGestureRecognizer, Component)
 public:
  Ref<ISwipeSubscriber> gestureResultDelegate;
  float maxTime = 0.15f;
  float minDistance = 50;

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

 private:
  bool _isRecognizedOrFailed = false;
  Vector3 _originalTouchPoint;
  double _startTime = 0;
};

}  // namespace pb
