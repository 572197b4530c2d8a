/*
 * Ties one recognizer to a delegate and to its entry in the touch dispatcher. Attach and Add both
 * pass through Hold, which stores the recognizer and priority, and then Subscribe, which uses
 * them. With no recognizer held, the other calls leave the dispatcher alone.
 */
#include "framework/input/gesture_subscription.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "framework/input/press_and_swipe_gesture_recognizer.h"
#include "framework/input/touch_dispatcher.h"

namespace pb {

template <class Recognizer, class Delegate>
Recognizer* GestureSubscription<Recognizer, Delegate>::Attach(GameObject& target,
                                                              Delegate* delegate, int priority,
                                                              bool touchesEnabled) {
  // Hold is about to replace the reference, and the old recognizer's entry could not be reached
  // from here afterwards. That recognizer itself stays on its object.
  Unsubscribe();
  auto* recognizer = target.GetComponent<Recognizer>();
  if (!recognizer) recognizer = target.AddComponent<Recognizer>();
  Hold(recognizer, delegate, priority)->touchesEnabled = touchesEnabled;
  Subscribe();
  return recognizer;
}

template <class Recognizer, class Delegate>
Recognizer* GestureSubscription<Recognizer, Delegate>::Add(GameObject& target, Delegate* delegate,
                                                           int priority) {
  Remove();
  Hold(target.AddComponent<Recognizer>(), delegate, priority);
  Subscribe();
  return _recognizer.get();
}

template <class Recognizer, class Delegate>
void GestureSubscription<Recognizer, Delegate>::Remove() {
  Recognizer* recognizer = _recognizer.get();
  if (!recognizer) return;
  // Leaves the dispatcher before it is destroyed. If it owns the current finger, tracking ends
  // without a TouchCancelled call, so the delegate hears no end.
  Unsubscribe();
  recognizer->engine().Destroy(recognizer);
  _recognizer.Reset();
}

template <class Recognizer, class Delegate>
Recognizer* GestureSubscription<Recognizer, Delegate>::Hold(Recognizer* recognizer,
                                                            Delegate* delegate, int priority) {
  if (recognizer) recognizer->gestureResultDelegate = delegate;
  _recognizer = recognizer;
  _priority = priority;
  return recognizer;
}

// Subscribing again moves the recognizer ahead of others of equal priority, because the dispatcher
// inserts before the first entry whose priority is not lower. It also drops a finger being
// tracked, without a callback.
template <class Recognizer, class Delegate>
void GestureSubscription<Recognizer, Delegate>::Subscribe() {
  if (!_recognizer) return;
  // One entry only: a second one would be asked twice per finger.
  TouchDispatcher::Unsubscribe(_recognizer.get());
  TouchDispatcher::Subscribe(_recognizer.get(), _priority);
}

template <class Recognizer, class Delegate>
void GestureSubscription<Recognizer, Delegate>::Unsubscribe() {
  if (_recognizer) TouchDispatcher::Unsubscribe(_recognizer.get());
}

template <class Recognizer, class Delegate>
void GestureSubscription<Recognizer, Delegate>::ChangePriority(int priority) {
  _priority = priority;
  // If the recognizer owns the current finger, the dispatcher cancels it first, so the delegate
  // may be called from inside this line. If it is not subscribed, the stored priority takes effect
  // at the next Subscribe.
  if (_recognizer) TouchDispatcher::ChangeTouchPriority(_recognizer.get(), priority);
}

template <class Recognizer, class Delegate>
void GestureSubscription<Recognizer, Delegate>::SetTouchesEnabled(bool enabled) {
  // The dispatcher entry stays, and a finger already tracked is not cancelled.
  if (_recognizer) _recognizer->touchesEnabled = enabled;
}

// The member bodies are not in the header, so a new recognizer and delegate pair needs a line here
// or its users will not link.
template class GestureSubscription<PressGestureRecognizer, IPressSubscriber>;
template class GestureSubscription<DragGestureRecognizer, IDragSubscriber>;
template class GestureSubscription<DragAndPressGestureRecognizer, IDragAndPressSubscriber>;
// Held by the actors that take a press-and-swipe on their own object.
template class GestureSubscription<PressAndSwipeGestureRecognizer, IPressAndSwipeSubscriber>;

}  // namespace pb
