#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "levels/level09/level9_interfaces.h"

namespace pb {

class SkeletonAnimation;

// Dadizi's broom: reports every tap (the manager decides which count) and
// grows one part per enchantment.
class Level9Broom : public Component, public IPressSubscriber {
  PB_COMPONENT(Level9Broom, Component)
 public:
  static constexpr int kTouchPriority = 70;
  static constexpr int kParts = 3;

  Level9Broom() = default;
  Level9Broom(const Level9Broom&) = default;

  Ref<Level9BroomSubscriber> eventsDelegate;

  // Part 0 the seat, 1 the hindsight, 2 the joystick; others nothing.
  void PlayMagic(int magic);
  void PlayMagic(const std::string& magic, const std::string& idle);

  PressGestureRecognizer* pressGR() const { return _pressGR.get(); }
  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;

 protected:
  void Awake() override;
  void OnEnable() override { _pressGR.Subscribe(); }
  void OnDisable() override { _pressGR.Unsubscribe(); }

 private:
  PressSubscription _pressGR;
  Ref<SkeletonAnimation> _skeletonAnimation;
};

}  // namespace pb
