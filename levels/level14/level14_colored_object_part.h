#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/press_subscription.h"
#include "levels/level14/level14_interfaces.h"

namespace pb {

// One part of a picture: a tap paints it. Hidden pictures take no taps, since
// the press is subscribed only while the part is enabled.
class Level14ColoredObjectPart : public Component, public IPressSubscriber {
  PB_COMPONENT(Level14ColoredObjectPart, Component)
 public:
  static constexpr int kTouchPriority = 50;

  Level14ColoredObjectPart() = default;
  Level14ColoredObjectPart(const Level14ColoredObjectPart&) = default;

  Ref<SpriteRenderer> spriteRenderer;
  Ref<Level14ColoredObjectPartSubscriber> eventsDelegate;

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;
  PressGestureRecognizer* pressGR() const { return _pressGR.get(); }

 protected:
  void Awake() override;
  void OnEnable() override { _pressGR.Subscribe(); }
  void OnDisable() override { _pressGR.Unsubscribe(); }

 private:
  PressSubscription _pressGR;
};

}  // namespace pb
