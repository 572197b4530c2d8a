#pragma once
// A tappable part of the square (Dadizi's bag and necklace, the toaster's own
// tap): a press recognizer of its own, subscribed at priority 50 while the
// part is enabled and wants touches.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"
#include "levels/level08/level8_interfaces.h"

namespace pb {

class ParticleSystem;

class Level8PressablePart : public Component, public IPressSubscriber {
  PB_COMPONENT(Level8PressablePart, Component)
 public:
  static constexpr int kTouchPriority = 50;

  PressGestureRecognizer* recognizer() const { return _press.get(); }
  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  virtual bool wantsTouches() const { return true; }
  virtual void Pressed() = 0;

  PressSubscription _press;
};

// Dadizi's bag, once it has come out.
class Level8DadiziBag : public Level8PressablePart {
  PB_COMPONENT(Level8DadiziBag, Level8PressablePart)
 public:
  Ref<ParticleSystem> visualCue;
  Ref<ILevel8DadiziBagSubscriber> eventsDelegate;

 protected:
  void Pressed() override;
};

class Level8DadiziNecklace : public Level8PressablePart {
  PB_COMPONENT(Level8DadiziNecklace, Level8PressablePart)
 public:
  Ref<ParticleSystem> visualCue;
  Ref<ILevel8DadiziNecklaceSubscriber> eventsDelegate;

 protected:
  void Pressed() override;
};

// The toaster's own tap: asked only after its flying item (and, while it
// waits for the bag, its drag) refuse the touch.
class Level8Toaster : public Level8PressablePart {
  PB_COMPONENT(Level8Toaster, Level8PressablePart)
 public:
  Ref<ILevel8ToasterSubscriber> eventsDelegate;

  void SubscribeTouches();
  void UnsubscribeTouches();

 protected:
  bool wantsTouches() const override { return _shouldSubscribe; }
  void Pressed() override;

 private:
  bool _shouldSubscribe = true;
};

}  // namespace pb
