#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_subscription.h"

namespace pb {

class ParticleSystem;

// A star that shines when tapped: its shine effect (a copy of the shine
// template under the star) and the star-shine sound. Taps during a shine
// are taken and ignored.
class StarPressHandler : public Component, public IPressSubscriber {
  PB_COMPONENT(StarPressHandler, Component)
 public:
  StarPressHandler() = default;
  // A copy keeps the recognizer and shine of its own copied hierarchy.
  StarPressHandler(const StarPressHandler&) = default;

  static void Describe(ClassBuilder<StarPressHandler>& c);

  static constexpr const char* kShineTemplate = "Prefabs/star_shine_particle_system";
  static constexpr int kStarShineClipID = 4;
  static constexpr float kStarShineVolume = 0.12f;

  int touchPriority = 200;
  std::string sortingLayerName;
  int sortingOrder = 0;
  bool touchesEnabled = true;

  void PressWasRecognized(PressGestureRecognizer& gestureRecognizer, GameObject& target) override;

  bool isBusyShining() const { return _isBusyShining; }
  ParticleSystem* shine() const { return _p.get(); }
  PressGestureRecognizer* recognizer() const { return _press.get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine PlayShine();
  void ApplySorting();

  PressSubscription _press;
  Ref<GameObject> _concreteShine;
  Ref<ParticleSystem> _p;
  bool _isBusyShining = false;
};

}  // namespace pb
