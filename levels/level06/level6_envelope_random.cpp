#include "levels/level06/level6_envelope_random.h"

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "levels/common/screen_stretch.h"

namespace pb {

void Level6EnvelopeRandom::Describe(ClassBuilder<Level6EnvelopeRandom>& c) {
  c.method("DidAppearOnScreen", &Level6EnvelopeRandom::DidAppearOnScreen)
      .method("DidMoveToStart", &Level6EnvelopeRandom::DidMoveToStart)
      .routine("UpdateStartPosition", &Level6EnvelopeRandom::UpdateStartPosition);
}

void Level6EnvelopeRandom::Awake() {
  _dragAndPressGR.Take(*this, kTouchPriority);
  _dragBack = DragBack(*gameObject(), {.speed = kReturnSpeed,
                                       .draggedSortingOrder = kSortingOrderWhenDragged,
                                       .completionMethod = "DidMoveToStart"});
  StartRoutine("UpdateStartPosition");
}

Routine Level6EnvelopeRandom::UpdateStartPosition() {
  co_await ScreenWidthKnown();
  // The place it flies to; the letter itself pops out of the basket.
  _onScreenPosition = ScreenStretch::Current().OnScreen(_onScreenPosition);
}

void Level6EnvelopeRandom::OnDisable() { _dragAndPressGR.Unsubscribe(); }

void Level6EnvelopeRandom::AppearOnScreen(float duration) {
  WillAppear();
  tween::moveTo(gameObject(), _onScreenPosition)
      .time(duration).ease(Ease::Linear).onComplete("DidAppearOnScreen").start();
  tween::scaleTo(gameObject(), {1, 1, 1}).time(duration).ease(Ease::Linear).start();
}

void Level6EnvelopeRandom::DidAppearOnScreen() {
  _dragBack.SetHome(transform().position());
  _dragAndPressGR.Subscribe();
}

void Level6EnvelopeRandom::MoveToStart() {
  tween::Stop(gameObject());
  _dragBack.FlyBack();
}

void Level6EnvelopeRandom::DidMoveToStart() { _dragBack.RestoreSorting(); }

void Level6EnvelopeRandom::ReorderTo(int order) {
  if (auto* r = GetComponent<Renderer>()) r->sortingOrder = order;
}

void Level6EnvelopeRandom::TrackingTouchStarted(DragAndPressGestureRecognizer&, GameObject&) {
  _dragBack.FingerDown();
}
void Level6EnvelopeRandom::DragStarted(DragAndPressGestureRecognizer&, GameObject&) {
  _dragBack.DragStarted();
}
void Level6EnvelopeRandom::DragMoved(DragAndPressGestureRecognizer& recognizer, GameObject&) {
  _dragBack.Follow(recognizer.dragAmount().xy());
}
void Level6EnvelopeRandom::DragEnded(DragAndPressGestureRecognizer&, GameObject&) { MoveToStart(); }
void Level6EnvelopeRandom::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  WasTapped();
}

}  // namespace pb
