/*
 * Sorts a touch on the actor's box into tap, flick or slow drag, and calls OnPress or OnSwipe for
 * the first two. TouchBegan records where and when the finger went down, TouchMoved sets the two
 * failure flags and carries the actor, and TouchEnded decides from these and starts the flight
 * home. Lines run separately: BeginLine and EndLine bracket the busy state that subclasses check
 * before asking for another.
 */
#include "levels/level12/level12_touch_actor.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/input/gloam_touch.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"
#include "narration/text/text_bubble_handler.h"

namespace pb {

void Level12TouchActor::Describe(ClassBuilder<Level12TouchActor>& c) {
  c.method("DidMoveToStart", &Level12TouchActor::DidMoveToStart);
}

void Level12TouchActor::Awake() {
  _homePosition = transform().position();
  _skeleton = GetComponent<SkeletonAnimation>();
  _bubble = GetComponent<TextBubbleHandler>();
  _renderer = GetComponent<Renderer>();
  // Remembered so that ReorderToBack can undo a subclass's raise.
  if (_renderer) _sortingOrder = _renderer->sortingOrder;
}

void Level12TouchActor::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }
void Level12TouchActor::OnDisable() { TouchDispatcher::Unsubscribe(this); }

void Level12TouchActor::OnDestroy() {
  // The audio manager may still hold this actor as the target of a playing line.
  if (auto* audio = AudioManager::Instance()) audio->ClearAnimationTarget(this);
}

Vector3 Level12TouchActor::FingerPoint(const GloamTouch& touch) const {
  Vector2 p = TouchWorldPoint(engine(), touch);
  return {p.x, p.y, 0};
}

// ------------------------------------------------------------------ touches

bool Level12TouchActor::TouchBegan(const GloamTouch& touch) {
  if (!touchesEnabled) return false;
  const Vector3 point = FingerPoint(touch);
  bool onBox = false;
  for (auto* box : gameObject()->GetComponents<BoxCollider2D>())
    onBox = onBox || (box->enabled() && box->bounds().Contains(point));
  if (!onBox) return false;
  // Runs before the position is read: Dadizi stops her flight in this hook, and the drag then
  // starts from where she was caught.
  OnTouchTaken();
  _hasTouch = true;
  _touchDownPoint = point;
  _dragStartPosition = transform().position();
  _initialTouchTime = engine().time().time;
  _pressFailed = false;
  _swipeFailed = false;
  if (visualCue) visualCue->Stop();
  return true;
}

void Level12TouchActor::TouchMoved(const GloamTouch& touch) {
  if (!_hasTouch) return;
  const Vector3 finger = FingerPoint(touch);
  if (_pressFailed) {
    transform().SetPosition(_dragStartPosition + (finger - _touchDownPoint));
  } else if (Vector3::Distance(_touchDownPoint, finger) > kMaxTravelForPress) {
    // The follow starts with the next move.
    _pressFailed = true;
  }
  // Checked only when the finger moves, and reported once per touch. TouchEnded measures the time
  // again, for a finger that was still.
  if (!_swipeFailed && engine().time().time - _initialTouchTime > kMaxTimeForSwipe) {
    _swipeFailed = true;
    OnSwipeTimedOut();
  }
}

void Level12TouchActor::TouchEnded(const GloamTouch& touch) {
  if (!_hasTouch) return;
  _hasTouch = false;
  const float d = Vector3::Distance(_touchDownPoint, FingerPoint(touch));
  bool swiped = false;
  // A tap may last any time. Past the tap's travel, 160 units in 0.15 seconds is a flick, while
  // 160 in 0.3 or 100 in 0.15 is a drag that just ends in the flight home.
  if (!_pressFailed) {
    OnPress();
  } else if (!_swipeFailed && d >= kMinTravelForSwipe &&
             engine().time().time - _initialTouchTime <= kMaxTimeForSwipe) {
    swiped = true;
    // Set before the hook, since the bird's loop reads it to know where to return.
    positionBeforeSwipe = _dragStartPosition;
    OnSwipe();
  }
  if (!swiped || FliesHomeAfterSwipe()) MoveToStart();
  _touchDownPoint = {};
  _dragStartPosition = {};
}

// -------------------------------------------------------------- flight home

void Level12TouchActor::StopTweensForFlightHome() { tween::Stop(gameObject()); }

void Level12TouchActor::MoveToStart() {
  // Older moves stop first, or they would pull against this one. At a fixed speed the time follows
  // the distance: 310 units take 0.2 seconds.
  StopTweensForFlightHome();
  tween::moveTo(gameObject(), _homePosition)
      .speed(kHomeSpeed)
      .ease(Ease::Linear)
      .delay(0.0001f)
      .onComplete(gameObject(), "DidMoveToStart")
      .start();
}

// Draw order is restored on arrival, so a bird raised while held stays in front through the
// flight.
void Level12TouchActor::DidMoveToStart() { ReorderToBack(); }

void Level12TouchActor::ReorderToBack() { SetSortingOrder(_sortingOrder); }

void Level12TouchActor::SetSortingOrder(int order) {
  if (_renderer) _renderer->sortingOrder = order;
}

// -------------------------------------------------------------- animations

void Level12TouchActor::Loop(const char* animation) {
  PlaySequence(_skeleton.get(), {animation}, true);
}

void Level12TouchActor::PlayThenIdle(const char* animation) {
  PlaySequence(_skeleton.get(), {animation, "idle"}, true);
}

void Level12TouchActor::BeginLine(TextID text) {
  _isBusy = true;
  if (_bubble) {
    _bubble->SetText(text);
    _bubble->ShowBubble();
  }
}

void Level12TouchActor::EndLine() {
  _isBusy = false;
  Loop("idle");
  if (_bubble) _bubble->HideBubble();
}

}  // namespace pb
