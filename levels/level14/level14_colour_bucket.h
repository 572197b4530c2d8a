/*
 * Defines a bucket that carries a colour and reports taps on itself, listening only while it is
 * enabled.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "levels/level14/level14_interfaces.h"

namespace pb {

// A paint bucket on the shelf: a tap chooses its colour.
class Level14ColourBucket : public Component, public IPressSubscriber {
  PB_COMPONENT(Level14ColourBucket, Component)
 public:
  static constexpr int kTouchPriority = 20;

  Level14ColourBucket() = default;
  Level14ColourBucket(const Level14ColourBucket&) = default;

  // The manager copies this value when the bucket is tapped, so a later change shows only after
  // another tap.
  Color color = Color::white();
  // The manager sets this at scene start on the buckets it finds.
  Ref<Level14ColourBucketSubscriber> eventsDelegate;

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  PressGestureRecognizer* pressGR() const { return _pressGR.get(); }

 protected:
  void Awake() override { _pressGR.Attach(*gameObject(), this, kTouchPriority); }
  void OnEnable() override { _pressGR.Subscribe(); }
  void OnDisable() override { _pressGR.Unsubscribe(); }

 private:
  PressSubscription _pressGR;
};

}  // namespace pb
