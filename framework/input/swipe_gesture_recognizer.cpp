/*
 * Reports a swipe at release if it was long and quick enough. TouchBegan sets the anchor and start
 * time and reopens the flag; a late move closes it, and TouchEnded then reports nothing.
 */
#include "framework/input/swipe_gesture_recognizer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "framework/input/touch_hit_test.h"

namespace pb {

bool SwipeGestureRecognizer::TouchBegan(const GloamTouch& touch) {
  // Other kinds of collider do not count, and a disabled box refuses the touch.
  auto* box = GetComponent<BoxCollider2D>();
  if (!box || !box->enabled()) return false;
  Vector2 p = TouchWorldPoint(engine(), touch);
  if (!box->bounds().Contains({p.x, p.y, 0})) return false;
  _isRecognizedOrFailed = false;
  _originalTouchPoint = {p.x, p.y, 0};
  _startTime = engine().time().time;
  return true;
}

void SwipeGestureRecognizer::TouchMoved(const GloamTouch&) {
  if (!_isRecognizedOrFailed && engine().time().time - _startTime > maxTime)
    _isRecognizedOrFailed = true;
}

void SwipeGestureRecognizer::TouchEnded(const GloamTouch& touch) {
  if (_isRecognizedOrFailed) return;
  float distance = Vector2::Distance(TouchWorldPoint(engine(), touch), _originalTouchPoint.xy());
  // Time is checked again because a finger held still sends no moves. With the defaults, 60 units
  // in 0.1 s passes; 60 in 0.2 s or 40 in 0.1 s does not.
  if (distance < minDistance || engine().time().time - _startTime > maxTime) return;
  if (ISwipeSubscriber* receiver = gestureResultDelegate.get())
    receiver->SwipeWasRecognized(*this, *gameObject());
  _isRecognizedOrFailed = true;
}

}  // namespace pb
