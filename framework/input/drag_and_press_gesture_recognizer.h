#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"

namespace pb {

class GameObject;
class DragAndPressGestureRecognizer;

class IDragAndPressSubscriber {
 public:
  virtual ~IDragAndPressSubscriber() = default;
  virtual void TrackingTouchStarted(DragAndPressGestureRecognizer& gestureRecognizer,
                                    GameObject& target) = 0;
  virtual void DragStarted(DragAndPressGestureRecognizer& gestureRecognizer,
                           GameObject& target) = 0;
  virtual void DragMoved(DragAndPressGestureRecognizer& gestureRecognizer, GameObject& target) = 0;
  virtual void DragEnded(DragAndPressGestureRecognizer& gestureRecognizer, GameObject& target) = 0;
  virtual void PressFailed(DragAndPressGestureRecognizer& gestureRecognizer,
                           GameObject& target) = 0;
  virtual void PressWasRecognized(DragAndPressGestureRecognizer& gestureRecognizer,
                                  GameObject& target) = 0;
};

// Tells a tap from a drag on the object's own colliders (bounds). The tap
// fails after more than 10 units of travel in the object's local space, as
// it is at each move; from the next move on the finger drags. The object is
// not moved: its user moves it. `dragEnabled` and `pressEnabled` are read at
// every event.
class DragAndPressGestureRecognizer : public Component, public ITouchSubscriber {
  PB_COMPONENT(DragAndPressGestureRecognizer, Component)
 public:
  Ref<IDragAndPressSubscriber> gestureResultDelegate;
  bool touchesEnabled = true;
  bool dragEnabled = true;
  bool pressEnabled = true;

  // World points at depth 0.
  Vector3 touchPointWorldPosition() const { return _touchPointWorldPosition; }
  Vector3 originalTouchPoint() const { return _originalTouchPoint; }
  Vector3 currentTouchPoint() const { return _currentTouchPoint; }
  // The point of the move event before the latest one.
  Vector3 previousTouchPoint() const { return _previousTouchPoint; }
  Vector3 dragAmount() const { return _currentTouchPoint - _originalTouchPoint; }
  bool isBeingDragged() const { return _isBeingDragged; }

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

 private:
  Vector3 _touchPointWorldPosition;
  Vector3 _originalTouchPoint;
  Vector3 _currentTouchPoint;
  Vector3 _previousTouchPoint;
  Vector3 _touchStartLocalPosition;
  float _maxTravelledDistanceForPress = 10;
  bool _pressFailed = false;
  bool _isBeingDragged = false;
};

}  // namespace pb
