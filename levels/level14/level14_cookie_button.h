/*
 * Defines a button that reports taps on itself to a delegate, listening only while it is enabled.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "levels/level14/level14_interfaces.h"

namespace pb {

// The "DONE" cookie: a tap plays its press and finishes the picture.
class Level14CookieButton : public Component, public IPressSubscriber {
  PB_COMPONENT(Level14CookieButton, Component)
 public:
  static constexpr int kTouchPriority = 25;

  Level14CookieButton() = default;
  Level14CookieButton(const Level14CookieButton&) = default;

  // May be empty: the tap then still plays its animation but finishes nothing. The manager fills
  // it in at scene start.
  Ref<Level14CookieButtonSubscriber> eventsDelegate;

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  PressGestureRecognizer* pressGR() const { return _pressGR.get(); }

 protected:
  void Awake() override { _pressGR.Attach(*gameObject(), this, kTouchPriority); }
  void OnEnable() override { _pressGR.Subscribe(); }
  // Undoes OnEnable's subscription, so a hidden button can't finish a picture.
  void OnDisable() override { _pressGR.Unsubscribe(); }

 private:
  PressSubscription _pressGR;
};

}  // namespace pb
