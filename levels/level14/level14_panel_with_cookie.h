#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace pb {

class GameObject;

// The explanation panel that shows the "DONE" cookie, pulsing while the panel
// is up so the child knows what to look for.
class Level14PanelWithCookie : public Component {
  PB_COMPONENT(Level14PanelWithCookie, Component)
 public:
  static constexpr float kCycleSeconds = 2.0001f;

  static void Describe(ClassBuilder<Level14PanelWithCookie>& c);

  Level14PanelWithCookie() = default;
  Level14PanelWithCookie(const Level14PanelWithCookie&) = default;

  Ref<GameObject> cookie;

  void StartAnimating();
  void StopAnimating();
  // Starts one pulse from full size; returns its length in seconds.
  float Animate();
  Routine DoAnimate();
};

}  // namespace pb
