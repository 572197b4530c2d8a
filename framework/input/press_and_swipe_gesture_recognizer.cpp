/*
 * Judges a touch when it is released. TouchBegan sets the anchor and clears both failure flags,
 * moves can only set them, and TouchEnded picks press, swipe or nothing.
 */
#include "framework/input/press_and_swipe_gesture_recognizer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "framework/input/touch_hit_test.h"

namespace pb {

bool PressAndSwipeGestureRecognizer::TouchBegan(const GloamTouch& touch) {
  if (!touchesEnabled) return false;
  Vector2 p = TouchWorldPoint(engine(), touch);
  Collider2D* hit = FirstColliderAt(*gameObject(), p, false);
  if (!hit) return false;
  _originalTouchPoint = {p.x, p.y, hit->bounds().center.z};
  _initialTouchTime = engine().time().time;
  _pressFailed = false;
  _swipeFailed = false;
  return true;
}

// In the x-y plane: the object's depth must not count as travel.
float PressAndSwipeGestureRecognizer::Travel(const GloamTouch& touch) const {
  return Vector2::Distance(TouchWorldPoint(engine(), touch), _originalTouchPoint.xy());
}

double PressAndSwipeGestureRecognizer::Elapsed() const {
  return engine().time().time - _initialTouchTime;
}

void PressAndSwipeGestureRecognizer::TouchMoved(const GloamTouch& touch) {
  // The failure sticks: a finger that strays 20 units and comes back is no longer a press.
  if (!_pressFailed && Travel(touch) > _maxTravelledDistanceForPress) _pressFailed = true;
  if (!_swipeFailed && Elapsed() > _maxTimeForSwipe) _swipeFailed = true;
}

void PressAndSwipeGestureRecognizer::TouchEnded(const GloamTouch& touch) {
  IPressAndSwipeSubscriber* receiver = gestureResultDelegate.get();
  if (!receiver) return;
  // A press has no time limit, and a swipe is considered only after the press has failed.
  if (!_pressFailed) {
    receiver->PressWasRecognized(*this, *gameObject());
  } else if (!_swipeFailed && Travel(touch) >= _minTravelledDistanceForSwipe &&
             Elapsed() <= _maxTimeForSwipe) {
    receiver->SwipeWasRecognized(*this, *gameObject());
  }
}

}  // namespace pb
