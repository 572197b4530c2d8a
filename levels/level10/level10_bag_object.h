#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "levels/level10/level10_interfaces.h"

namespace pb {

class ParticleSystem;

// One of the things in Dadizi's bag: out of the bag it waits for a tap;
// the microscope holds the last lens.
class Level10BagObject : public Component, public IPressSubscriber {
  PB_COMPONENT(Level10BagObject, Component)
 public:
  static constexpr int kTouchPriority = 50;

  Level10BagObject() = default;
  Level10BagObject(const Level10BagObject&) = default;

  Ref<Level10BagObjectSubscriber> eventsDelegate;
  Vector3 finalScale{1, 1, 1};
  Vector3 finalPosition;
  // In the bag's local space.
  Vector3 middlePosition;
  Ref<ParticleSystem> visualCue;
  bool hasLens = false;

  void DisablePresses() { _pressGR.SetTouchesEnabled(false); }
  bool pressesEnabled() const { return _pressGR.touchesEnabled(); }
  void PressWasRecognized(PressGestureRecognizer&, GameObject&) override;

 protected:
  void Awake() override { _pressGR.Attach(*gameObject(), this, kTouchPriority); }
  void Start() override;
  void OnEnable() override { _pressGR.Subscribe(); }
  void OnDisable() override { _pressGR.Unsubscribe(); }

 private:
  PressSubscription _pressGR;
};

}  // namespace pb
