#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"

namespace pb {

class GameObject;
class PressAndSwipeGestureRecognizer;

class IPressAndSwipeSubscriber {
 public:
  virtual ~IPressAndSwipeSubscriber() = default;
  virtual void PressWasRecognized(PressAndSwipeGestureRecognizer& gestureRecognizer,
                                  GameObject& target) = 0;
  virtual void SwipeWasRecognized(PressAndSwipeGestureRecognizer& gestureRecognizer,
                                  GameObject& target) = 0;
};

// Tells a tap from a quick swipe on the object's own colliders (bounds
// only). A tap travels at most 15 units; a swipe travels at least 60 within
// 0.3 s. Travel is measured in the x-y plane. A touch reports at most one.
class PressAndSwipeGestureRecognizer : public Component, public ITouchSubscriber {
  PB_COMPONENT(PressAndSwipeGestureRecognizer, Component)
 public:
  Ref<IPressAndSwipeSubscriber> gestureResultDelegate;
  bool touchesEnabled = true;

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

 private:
  float Travel(const GloamTouch& touch) const;
  double Elapsed() const;

  Vector3 _originalTouchPoint;
  double _initialTouchTime = 0;
  float _maxTravelledDistanceForPress = 15;
  float _minTravelledDistanceForSwipe = 60;
  float _maxTimeForSwipe = 0.3f;
  bool _pressFailed = false;
  bool _swipeFailed = false;
};

}  // namespace pb
