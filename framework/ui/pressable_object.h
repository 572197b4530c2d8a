#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"

namespace pb {

class ParticleSystem;

// A skeletal toy that plays its pressed animation, then idles again, when
// tapped; an optional effect draws attention to it until the first tap.
class PressableObject : public Component, public IPressSubscriber {
  PB_COMPONENT(PressableObject, Component)
 public:
  PressableObject() = default;
  // A copy keeps the recognizer of its own copied hierarchy.
  PressableObject(const PressableObject&) = default;

  int touchPriority = 100;
  std::string idleAnimationName = "idle";
  std::string pressedAnimationName = "pressed";
  Ref<ParticleSystem> particleSystem;  // may be unset
  int sfx = 0;                         // a sound clip ID; 0 is none
  float sfxVolume = 0.5f;

  void PressWasRecognized(PressGestureRecognizer& gestureRecognizer, GameObject& target) override;

  PressGestureRecognizer* recognizer() const { return _press.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  PressSubscription _press;
  bool _loggedNoSkeleton = false;
};

}  // namespace pb
