#pragma once
#include <type_traits>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "framework/input/touch_dispatcher.h"

namespace pb {

// The gesture recognizer on an actor's own object, reporting to the actor
// and in the touch dispatcher while the actor is enabled:
//
//   void Awake() override { _touch.Take(*this, kTouchPriority); }
//   void OnEnable() override { _touch.Subscribe(); }
//   void OnDisable() override { _touch.Unsubscribe(); }
//
// Taking it does not subscribe it: the actor's OnEnable does, right after
// its Awake. (PressSubscription is the press recognizer's own form, which
// subscribes when attached.)
template <class Recognizer>
class ActorTouch {
 public:
  using Delegate =
      std::remove_pointer_t<decltype(std::declval<Recognizer&>().gestureResultDelegate.get())>;

  // The recognizer on the actor's object, added when the scene data put none.
  template <class Actor>
  Recognizer* Take(Actor& actor, int priority) {
    Recognizer* r = actor.template GetComponent<Recognizer>();
    if (!r) r = actor.gameObject()->template AddComponent<Recognizer>();
    return Hold(r, static_cast<Delegate*>(&actor), priority);
  }
  // Only the recognizer the scene data put there; null when there is none.
  template <class Actor>
  Recognizer* Find(Actor& actor, int priority) {
    return Hold(actor.template GetComponent<Recognizer>(), static_cast<Delegate*>(&actor), priority);
  }

  // One entry only: a second one would be asked twice per finger.
  void Subscribe() {
    if (!_recognizer) return;
    TouchDispatcher::Unsubscribe(_recognizer.get());
    TouchDispatcher::Subscribe(_recognizer.get(), _priority);
  }
  void Unsubscribe() {
    if (_recognizer) TouchDispatcher::Unsubscribe(_recognizer.get());
  }

  Recognizer* get() const { return _recognizer.get(); }
  Recognizer* operator->() const { return _recognizer.get(); }
  explicit operator bool() const { return bool(_recognizer); }

 private:
  Recognizer* Hold(Recognizer* r, Delegate* delegate, int priority) {
    if (r) r->gestureResultDelegate = delegate;
    _recognizer = r;
    _priority = priority;
    return r;
  }

  Ref<Recognizer> _recognizer;
  int _priority = 0;
};

}  // namespace pb
