/*
 * Flies a letter to its place while it grows to full size, then lets it be dragged, with _dragBack
 * holding the home it returns to. AppearOnScreen first calls the WillAppear hook, and its move
 * tween ends in DidAppearOnScreen, which sets the home and subscribes the touch. A tap is passed
 * to the WasTapped hook, so a subclass can react without handling the recognizer itself.
 */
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
  _touch.Take(*this, kTouchPriority);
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

void Level6EnvelopeRandom::AppearOnScreen(float duration) {
  WillAppear();
  // Only the move carries the completion callback; the scale tween has the same duration, and a
  // second callback would run DidAppearOnScreen twice.
  tween::moveTo(gameObject(), _onScreenPosition)
      .time(duration).ease(Ease::Linear).onComplete("DidAppearOnScreen").start();
  tween::scaleTo(gameObject(), {1, 1, 1}).time(duration).ease(Ease::Linear).start();
}

void Level6EnvelopeRandom::DidAppearOnScreen() {
  // The home must be set before subscribing, because a drag may begin as soon as touches arrive.
  _dragBack.SetHome(transform().position());
  _touch.Subscribe();
}

// The dragged order is kept until the flight home is over.
void Level6EnvelopeRandom::DidMoveToStart() { _dragBack.RestoreSorting(); }

void Level6EnvelopeRandom::ReorderTo(int order) {
  if (auto* r = GetComponent<Renderer>()) r->sortingOrder = order;
}

void Level6EnvelopeRandom::PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) {
  WasTapped();
}

}  // namespace pb
