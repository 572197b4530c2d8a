#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"

namespace pb {

class ParticleSystem;

// The paint shelf: a tap slides it out to show every bucket, the next one
// back; taps during a slide are ignored.
class Level14Shelf : public Component, public IPressSubscriber {
  PB_COMPONENT(Level14Shelf, Component)
 public:
  static constexpr int kTouchPriority = 20;
  static constexpr float kSlideSpeed = 1500;

  static void Describe(ClassBuilder<Level14Shelf>& c);

  Level14Shelf() = default;
  Level14Shelf(const Level14Shelf&) = default;

  Ref<ParticleSystem> visualCue;
  Vector3 _compactModePosition{-950, -100, 0};
  Vector3 _fullModePosition{-491, -100, 0};
  bool _isCompact = true;
  bool _isBusy = false;

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  void MoveEnded();

 protected:
  void Awake() override;
  void OnEnable() override { _pressGR.Subscribe(); }
  void OnDisable() override { _pressGR.Unsubscribe(); }

 private:
  PressSubscription _pressGR;
};

}  // namespace pb
