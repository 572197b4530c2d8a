#include "framework/input/gesture_subscription.h"

#include "engine/core/game_object.h"
#include "framework/input/touch_dispatcher.h"

namespace pb {

template <class Recognizer, class Delegate>
Recognizer* GestureSubscription<Recognizer, Delegate>::Attach(GameObject& target,
                                                              Delegate* delegate, int priority,
                                                              bool touchesEnabled) {
  Unsubscribe();
  auto* recognizer = target.GetComponent<Recognizer>();
  if (!recognizer) recognizer = target.AddComponent<Recognizer>();
  recognizer->gestureResultDelegate = delegate;
  recognizer->touchesEnabled = touchesEnabled;
  _recognizer = recognizer;
  _priority = priority;
  Subscribe();
  return recognizer;
}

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
  if (_recognizer) TouchDispatcher::ChangeTouchPriority(_recognizer.get(), priority);
}

template <class Recognizer, class Delegate>
void GestureSubscription<Recognizer, Delegate>::SetTouchesEnabled(bool enabled) {
  if (_recognizer) _recognizer->touchesEnabled = enabled;
}

template class GestureSubscription<PressGestureRecognizer, IPressSubscriber>;
template class GestureSubscription<DragGestureRecognizer, IDragSubscriber>;

}  // namespace pb
