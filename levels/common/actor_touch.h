#pragma once
#include <type_traits>
#include <utility>

#include "engine/core/game_object.h"
#include "framework/input/gesture_subscription.h"

namespace pb {

template <class Recognizer>
using GestureDelegateOf =
    std::remove_pointer_t<decltype(std::declval<Recognizer&>().gestureResultDelegate.get())>;

// The gesture recognizer on an actor's own object, reporting to the actor
// and in the touch dispatcher while the actor is enabled:
//
//   void Awake() override { _touch.Take(*this, kTouchPriority); }
//   void OnEnable() override { _touch.Subscribe(); }
//   void OnDisable() override { _touch.Unsubscribe(); }
//
// Taking it does not subscribe it: the actor's OnEnable does, right after
// its Awake. (Attach, for a recognizer on any object, subscribes at once.)
template <class Recognizer>
class ActorTouch : public GestureSubscription<Recognizer, GestureDelegateOf<Recognizer>> {
 public:
  using Delegate = GestureDelegateOf<Recognizer>;

  // The recognizer on the actor's object, added when the scene data put none.
  template <class Actor>
  Recognizer* Take(Actor& actor, int priority) {
    Recognizer* r = actor.template GetComponent<Recognizer>();
    if (!r) r = actor.gameObject()->template AddComponent<Recognizer>();
    return this->Hold(r, static_cast<Delegate*>(&actor), priority);
  }
  // Only the recognizer the scene data put there; null when there is none.
  template <class Actor>
  Recognizer* Find(Actor& actor, int priority) {
    return this->Hold(actor.template GetComponent<Recognizer>(), static_cast<Delegate*>(&actor),
                      priority);
  }

  Recognizer* operator->() const { return this->get(); }
};

}  // namespace pb
