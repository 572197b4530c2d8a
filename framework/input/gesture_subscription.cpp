#include "framework/input/press_subscription.h"

#include "engine/core/game_object.h"
#include "framework/input/touch_dispatcher.h"

namespace pb {

PressGestureRecognizer* PressSubscription::Attach(GameObject& target, IPressSubscriber* delegate,
                                                  int priority, bool touchesEnabled) {
  Unsubscribe();
  auto* recognizer = target.GetComponent<PressGestureRecognizer>();
  if (!recognizer) recognizer = target.AddComponent<PressGestureRecognizer>();
  recognizer->gestureResultDelegate = delegate;
  recognizer->touchesEnabled = touchesEnabled;
  _recognizer = recognizer;
  _priority = priority;
  Subscribe();
  return recognizer;
}

void PressSubscription::Subscribe() {
  if (!_recognizer) return;
  // One entry only: a second one would be asked twice per finger.
  TouchDispatcher::Unsubscribe(_recognizer.get());
  TouchDispatcher::Subscribe(_recognizer.get(), _priority);
}

void PressSubscription::Unsubscribe() {
  if (_recognizer) TouchDispatcher::Unsubscribe(_recognizer.get());
}

void PressSubscription::ChangePriority(int priority) {
  _priority = priority;
  if (_recognizer) TouchDispatcher::ChangeTouchPriority(_recognizer.get(), priority);
}

void PressSubscription::SetTouchesEnabled(bool enabled) {
  if (_recognizer) _recognizer->touchesEnabled = enabled;
}

}  // namespace pb
