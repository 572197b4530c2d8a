/*
 * Turns one finger into touched, began, moved and ended calls on the delegate. TouchBegan anchors
 * the finger and the object; TouchMoved measures from both anchors once the threshold is passed;
 * TouchEnded closes the drag for the next touch.
 */
#include "framework/input/drag_gesture_recognizer.h"

#include "engine/core/game_object.h"
#include "framework/input/touch_hit_test.h"

namespace pb {

void DragGestureRecognizer::Awake() { _originalPosition = transform().position(); }

bool DragGestureRecognizer::TouchBegan(const GloamTouch& t) {
  if (!touchesEnabled) return false;
  Vector2 p = TouchWorldPoint(engine(), t);
  _touchPointWorldPosition = {p.x, p.y, 0};
  if (!FirstColliderAt(*gameObject(), p, false)) return false;
  touch = t;
  _originalTouchPoint = _currentTouchPoint = _touchPointWorldPosition;
  _originalPosition = transform().position();
  if (auto* receiver = gestureResultDelegate.get())
    receiver->DraggedObjectWasTouched(*this, *gameObject());
  return true;
}

void DragGestureRecognizer::TouchMoved(const GloamTouch& t) {
  touch = t;
  Vector2 p = TouchWorldPoint(engine(), t);
  _touchPointWorldPosition = _currentTouchPoint = {p.x, p.y, 0};
  if (!_isDragging) {
    // Exactly 10 units is still no drag. The move that passes it reports DragBegan and DragMoved
    // together.
    if (Vector3::Distance(_originalTouchPoint, _currentTouchPoint) <= kDragThreshold) return;
    _isDragging = true;
    if (auto* receiver = gestureResultDelegate.get()) receiver->DragBegan(*this, *gameObject());
  }
  // Rebuilt from the anchors, so no error adds up: object at x 90, touched at 100, finger now at
  // 130 gives 120.
  if (shouldMoveObject)
    transform().SetPosition(_originalPosition + (_currentTouchPoint - _originalTouchPoint));
  if (auto* receiver = gestureResultDelegate.get()) receiver->DragMoved(*this, *gameObject());
}

void DragGestureRecognizer::TouchEnded(const GloamTouch& t) {
  touch = t;
  _isDragging = false;
  if (auto* receiver = gestureResultDelegate.get()) receiver->DragEnded(*this, *gameObject());
  // Cleared after the delegate call, so DragEnded can still read the last move's point.
  _currentTouchPoint = Vector3::zero();
}

}  // namespace pb
