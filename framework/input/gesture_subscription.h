#pragma once
#include "engine/core/ref.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "framework/input/drag_gesture_recognizer.h"
#include "framework/input/press_gesture_recognizer.h"

namespace pb {

class GameObject;

// A gesture recognizer that a component adds to an object (its own or
// another), with its delegate, priority and touches-enabled flag. The owner
// keeps "subscribed while enabled" by calling Subscribe from its OnEnable and
// Unsubscribe from its OnDisable:
//
//   void Awake() override { _press.Attach(*gameObject(), this, kTouchPriority); }
//   void OnEnable() override { _press.Subscribe(); }
//   void OnDisable() override { _press.Unsubscribe(); }
//
// Attach subscribes at once; Subscribe is safe to call when already
// subscribed (the dispatcher itself keeps duplicates).
template <class Recognizer, class Delegate>
class GestureSubscription {
 public:
  // Reuses a recognizer already on `target`, else adds one.
  Recognizer* Attach(GameObject& target, Delegate* delegate, int priority,
                     bool touchesEnabled = true);
  // A recognizer of its own on `target`, even where one is there already, for
  // a gesture that lasts one phase; Remove takes it off again. The one held
  // before is removed first.
  Recognizer* Add(GameObject& target, Delegate* delegate, int priority);
  void Remove();

  void Subscribe();
  void Unsubscribe();
  void ChangePriority(int priority);
  void SetTouchesEnabled(bool enabled);
  bool touchesEnabled() const { return _recognizer && _recognizer->touchesEnabled; }
  int priority() const { return _priority; }

  Recognizer* get() const { return _recognizer.get(); }
  explicit operator bool() const { return bool(_recognizer); }

 protected:
  // Holds `recognizer` (null too) for `delegate`, not subscribed.
  Recognizer* Hold(Recognizer* recognizer, Delegate* delegate, int priority);

 private:
  Ref<Recognizer> _recognizer;
  int _priority = 0;
};

using PressSubscription = GestureSubscription<PressGestureRecognizer, IPressSubscriber>;
using DragSubscription = GestureSubscription<DragGestureRecognizer, IDragSubscriber>;
using DragAndPressSubscription =
    GestureSubscription<DragAndPressGestureRecognizer, IDragAndPressSubscriber>;

extern template class GestureSubscription<PressGestureRecognizer, IPressSubscriber>;
extern template class GestureSubscription<DragGestureRecognizer, IDragSubscriber>;
extern template class GestureSubscription<DragAndPressGestureRecognizer, IDragAndPressSubscriber>;

}  // namespace pb
