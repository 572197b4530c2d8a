/*
 * Sorts each touch into a press or a drag and calls the derived class's hooks for it. TouchBegan
 * stores the starting points and time, TouchMoved compares against them and TouchEnded reports the
 * outcome. The enabled flag is read only in TouchBegan, so switching it off does not end a drag
 * under way.
 */
#include "levels/level08/level8_flying_touch.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/time.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level8FlyingTouch::Awake() { _skeletonAnimation = GetComponent<SkeletonAnimation>(); }

void Level8FlyingTouch::OnEnable() { TouchDispatcher::Subscribe(this, touchPriority()); }

void Level8FlyingTouch::OnDisable() { TouchDispatcher::Unsubscribe(this); }

void Level8FlyingTouch::PlayPressed() {
  PlaySequence(_skeletonAnimation.get(), {"pressed", "idle"}, true);
}

bool Level8FlyingTouch::TouchBegan(const GloamTouch& touch) {
  if (!_touchesEnabled) return false;
  const Vector2 p = TouchWorldPoint(engine(), touch);
  if (!FirstColliderAt(*gameObject(), p, false)) return false;
  // A tween still running would go on changing the object under the finger.
  tween::Stop(gameObject());
  _touchDownWorldPoint = {p.x, p.y, 0};
  _touchDownScreenPoint = touch.position;
  _pressFailed = false;
  _trackingStartTime = Time::time();
  if (visualCue) visualCue->Stop();
  return true;
}

void Level8FlyingTouch::TouchMoved(const GloamTouch& touch) {
  const Vector2 p = TouchWorldPoint(engine(), touch);
  if (_pressFailed) {
    if (!_isBeingDragged) {
      _isBeingDragged = true;
      ReportDragStarted();
    }
    // The offset counts from touch-down: an object at (100, 50) with the finger gone from (200,
    // 200) to (230, 190) lands at (130, 40), its z unchanged.
    transform().SetPosition(_dragStartPosition + (Vector3{p.x, p.y, 0} - _touchDownWorldPoint));
    return;
  }
  const float travelled = (touch.position - _touchDownScreenPoint).magnitude();
  if (travelled > kMaxTravelledDistanceForPress ||
      Time::time() - _trackingStartTime > kMaxTravelledTimeForPress) {
    _pressFailed = true;
    _dragStartPosition = transform().position();
  }
}

void Level8FlyingTouch::TouchEnded(const GloamTouch&) {
  if (!_pressFailed) OnPress();
  _touchDownWorldPoint = Vector3::zero();
  const bool wasDragged = _isBeingDragged;
  // The flags are cleared before the drag report, so isBeingDragged() is already false for the
  // receiver. A failed press with no further move reports nothing.
  _isBeingDragged = false;
  _pressFailed = false;
  if (wasDragged) ReportDragEnded();
}

}  // namespace pb
