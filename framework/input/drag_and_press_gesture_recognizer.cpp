/*
 * Tells a press from a drag for touches that begin on its own object and reports both to the
 * delegate. With presses enabled a touch starts as a possible press, and only travel beyond the
 * limit opens the way to a drag; with presses disabled the drag starts at once. The flags set at
 * the start steer the moves and the end, which clears them for the next touch.
 */
#include "framework/input/drag_and_press_gesture_recognizer.h"

#include "engine/core/game_object.h"
#include "framework/input/touch_hit_test.h"

namespace pb {

bool DragAndPressGestureRecognizer::TouchBegan(const GloamTouch& touch) {
  if (!touchesEnabled) return false;
  Vector2 p = TouchWorldPoint(engine(), touch);
  _touchPointWorldPosition = {p.x, p.y, 0};
  if (!FirstColliderAt(*gameObject(), p, false)) return false;
  _originalTouchPoint = _currentTouchPoint = _previousTouchPoint = _touchPointWorldPosition;
  _pressFailed = false;
  _touchStartLocalPosition = transform().InverseTransformPoint(_touchPointWorldPosition);
  auto* receiver = gestureResultDelegate.get();
  if (receiver) receiver->TrackingTouchStarted(*this, *gameObject());
  if (pressEnabled) {
    _isBeingDragged = false;
  } else {
    _isBeingDragged = true;
    // The delegate is fetched again because the call before may have changed or cleared it.
    if ((receiver = gestureResultDelegate.get())) receiver->DragStarted(*this, *gameObject());
  }
  return true;
}

void DragAndPressGestureRecognizer::TouchMoved(const GloamTouch& touch) {
  Vector2 p = TouchWorldPoint(engine(), touch);
  const Vector3 point{p.x, p.y, 0};
  _touchPointWorldPosition = _currentTouchPoint = point;
  if (!_pressFailed && pressEnabled) {
    Vector3 local = transform().InverseTransformPoint(point);
    // Both points are in the object's local space, so the limit is in local units too.
    if (Vector3::Distance(local, _touchStartLocalPosition) > _maxTravelledDistanceForPress) {
      _pressFailed = true;
      if (auto* receiver = gestureResultDelegate.get()) receiver->PressFailed(*this, *gameObject());
    }
  } else if (dragEnabled) {
    // The move that fails the press reports only the failure; the drag starts with the next move,
    // which reports both a start and a move.
    if (!_isBeingDragged) {
      _isBeingDragged = true;
      if (auto* receiver = gestureResultDelegate.get()) receiver->DragStarted(*this, *gameObject());
    }
    if (auto* receiver = gestureResultDelegate.get()) receiver->DragMoved(*this, *gameObject());
  }
  _previousTouchPoint = point;
}

void DragAndPressGestureRecognizer::TouchEnded(const GloamTouch&) {
  if (pressEnabled && !_pressFailed) {
    if (auto* receiver = gestureResultDelegate.get())
      receiver->PressWasRecognized(*this, *gameObject());
  }
  if (_isBeingDragged) {
    if (auto* receiver = gestureResultDelegate.get()) receiver->DragEnded(*this, *gameObject());
  }
  // Cleared after the callbacks, so a receiver can still read the touch points during them.
  _originalTouchPoint = _currentTouchPoint = Vector3::zero();
  _pressFailed = false;
  _isBeingDragged = false;
}

}  // namespace pb
