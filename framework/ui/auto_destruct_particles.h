#pragma once
#include "engine/core/component.h"

namespace pb {

// Removes its object (or only deactivates it) once its particle effect, with
// the effects of its children, has died out; checked every 0.5 s.
class AutoDestructParticles : public Component {
  PB_COMPONENT(AutoDestructParticles, Component)
 public:
  AutoDestructParticles() = default;
  AutoDestructParticles(const AutoDestructParticles&) = default;

  static void Describe(ClassBuilder<AutoDestructParticles>& c);

  static constexpr float kCheckSeconds = 0.5f;

  bool OnlyDeactivate = false;

 protected:
  void OnEnable() override;

 private:
  Routine CheckIfAlive();
  bool _loggedNoEffect = false;
};

}  // namespace pb
