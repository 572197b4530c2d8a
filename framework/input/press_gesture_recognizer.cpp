/*
 * Decides a tap from its two ends alone and keeps no state between them, relying on the dispatcher
 * to send the end only to the subscriber that claimed the touch.
 */
#include "framework/input/press_gesture_recognizer.h"

#include "engine/core/game_object.h"
#include "framework/input/touch_hit_test.h"

namespace pb {

PressGestureRecognizer* PressGestureRecognizer::AddTo(GameObject* object,
                                                      IPressSubscriber* delegate) {
  if (!object) return nullptr;
  auto* press = object->AddComponent<PressGestureRecognizer>();
  press->gestureResultDelegate = delegate;
  return press;
}

bool PressGestureRecognizer::TouchBegan(const GloamTouch& touch) {
  if (!touchesEnabled) return false;
  return FirstColliderAt(*gameObject(), TouchWorldPoint(engine(), touch), true) != nullptr;
}

void PressGestureRecognizer::TouchEnded(const GloamTouch& touch) {
  IPressSubscriber* receiver = gestureResultDelegate.get();
  if (!receiver) return;
  // Tested against the colliders as they are at release, so an object that has moved out from
  // under the finger gets no press.
  if (FirstColliderAt(*gameObject(), TouchWorldPoint(engine(), touch), false))
    receiver->PressWasRecognized(*this, *gameObject());
}

}  // namespace pb
