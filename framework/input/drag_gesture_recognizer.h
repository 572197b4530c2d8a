#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/touch_subscriber.h"

namespace pb {

class GameObject;
class DragGestureRecognizer;

class IDragSubscriber {
 public:
  virtual ~IDragSubscriber() = default;
  virtual void DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject& target) = 0;
  virtual void DragBegan(DragGestureRecognizer& recognizer, GameObject& target) = 0;
  virtual void DragMoved(DragGestureRecognizer& recognizer, GameObject& target) = 0;
  virtual void DragEnded(DragGestureRecognizer& recognizer, GameObject& target) = 0;
};

// A drag that begins on the object's own colliders (bounds) after more than
// 10 units of travel. With `shouldMoveObject` the object follows the finger,
// keeping the offset it had when touched; its depth does not change.
// Every accepted touch ends with DragEnded, whether or not a drag began.
class DragGestureRecognizer : public Component, public ITouchSubscriber {
  PB_COMPONENT(DragGestureRecognizer, Component)
 public:
  static constexpr float kDragThreshold = 10;

  Ref<IDragSubscriber> gestureResultDelegate;
  bool shouldMoveObject = true;
  bool touchesEnabled = true;
  // The latest record received.
  GloamTouch touch;

  // World points at depth 0.
  Vector3 touchPointWorldPosition() const { return _touchPointWorldPosition; }
  Vector3 originalTouchPoint() const { return _originalTouchPoint; }
  // Zero after the touch ends.
  Vector3 currentTouchPoint() const { return _currentTouchPoint; }
  bool isDragging() const { return _isDragging; }

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

 protected:
  void Awake() override;

 private:
  Vector3 _touchPointWorldPosition;
  Vector3 _originalPosition;
  Vector3 _originalTouchPoint;
  Vector3 _currentTouchPoint;
  bool _isDragging = false;
};

}  // namespace pb
