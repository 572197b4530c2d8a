/*
 * Flies an actor in to its place, lets it be dragged, and on release either returns it or sends it
 * off. AppearOnScreen's move tween calls DidAppearOnScreen by name when it ends; that call records
 * home and only then subscribes to touches, so the actor can't be dragged during its first flight
 * in. DragEnded then chooses between MoveAlongHighway and MoveToStart. Subclasses add their own
 * behaviour through hooks such as WillAppear and WasTapped.
 */
#include "levels/level06/level6_mover.h"

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "levels/common/screen_stretch.h"
#include "levels/common/visual_cue.h"
#include "levels/level06/level6_low_flying_target_area.h"

namespace pb {

void Level6Mover::Describe(ClassBuilder<Level6Mover>& c) {
  c.method("DidAppearOnScreen", &Level6Mover::DidAppearOnScreen)
      .method("DidMoveToStart", &Level6Mover::DidMoveToStart)
      .routine("UpdateStartPosition", &Level6Mover::UpdateStartPosition);
}

void Level6Mover::Awake() {
  _touch.Take(*this, _touchPriority);
  _targetArea = GetComponent<Level6LowFlyingTargetArea>();
  // With the area off, DragEnded sends every drop home until MarkReadyToBeMovedAlong is called.
  if (_targetArea) _targetArea->SetEnabled(false);
  _draggedRenderers = DraggedRenderers();
  _dragBack = DragBack(*gameObject(),
                       {.speed = kReturnSpeed,
                        .draggedSortingOrder = kSortingOrderWhenDragged,
                        .completionMethod = "DidMoveToStart"},
                       _draggedRenderers);
  _originalPosition = transform().position();
  if (_stretchesForScreen) StartRoutine("UpdateStartPosition");
}

// Overwrites _onScreenPosition with its stretched value and shifts the waiting actor to match, so
// the flight in starts and ends at stretched points.
Routine Level6Mover::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  const ScreenStretch stretch = ScreenStretch::Current();
  _onScreenPosition = stretch.OnScreen(_onScreenPosition);
  transform().SetPosition(stretch.OnScreen(transform().position()));
}

void Level6Mover::AppearOnScreen(float duration) {
  WillAppear();
  // An earlier flight still running would pull the actor towards its own goal during this one.
  tween::Stop(gameObject());
  tween::moveTo(gameObject(), _onScreenPosition)
      .time(duration).ease(Ease::Linear).onComplete("DidAppearOnScreen").start();
  tween::scaleTo(gameObject(), {1, 1, 1}).time(duration).ease(Ease::Linear).start();
}

void Level6Mover::DidAppearOnScreen() {
  _originalPosition = transform().position();
  _dragBack.SetHome(_originalPosition);
  BeforeSubscribing();
  // Once, also when shown again on a jump back.
  _touch.Subscribe();
}

void Level6Mover::MarkReadyToBeMovedAlong() {
  if (_targetArea) _targetArea->SetEnabled(true);
}

void Level6Mover::MarkNotReadyToBeMovedAlong() {
  _movedAway = false;
  if (_targetArea) _targetArea->SetEnabled(false);
}

void Level6Mover::DragEnded(DragAndPressGestureRecognizer&, GameObject&) {
  if (_targetArea && _targetArea->enabled() && _targetArea->ContainsPoint(transform().position()))
    MoveAlongHighway();
  else
    MoveToStart();
}

void Level6Mover::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) { WasTapped(); }

void Level6Mover::DidMoveToStart() { _dragBack.RestoreSorting(); }

void Level6Mover::MoveAlongHighway() {
  _touch.Unsubscribe();
  WillBeSentAway();
  _movedAway = true;
  const Vector3 p = transform().position();
  tween::Stop(gameObject());
  // Extends the line from home through the drop point. Home x 500 and drop x 400 give a drag of
  // -100, so the goal is 400 - 100 * 100 = -9600. A drop exactly at home has no direction and
  // leaves the goal at p.
  tween::moveTo(gameObject(), p + (p - _originalPosition) * kSendOffReach)
      .speed(kSendOffSpeed).delay(0.0001f).ease(Ease::Linear).start();
}

void Level6Mover::ReorderTo(int order) {
  if (auto* own = GetComponent<Renderer>()) own->sortingOrder = order;
  for (const Ref<Renderer>& r : _draggedRenderers)
    if (r) r->sortingOrder = order;
}

void Level6Mover::PlayVisualCue() { pb::PlayVisualCue(visualCue.get()); }
void Level6Mover::StopVisualCue() { pb::StopVisualCue(visualCue.get()); }

}  // namespace pb
