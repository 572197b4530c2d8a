#pragma once
#include "engine/core/component.h"

namespace pb {

// Something whose opacity can be read and set, 0 invisible .. 1 opaque.
class IFader {
 public:
  virtual ~IFader() = default;
  virtual float GetOpacity() = 0;
  virtual void SetOpacity(float newOpacity) = 0;
};

// Base of the components that apply an opacity in their own way (the
// narrator, the dim panel, floating texts). "SetOpacity" can be called by
// name, which is how fade tweens reach it.
class AbstractFader : public Component, public IFader {
  PB_COMPONENT(AbstractFader, Component)
 public:
  AbstractFader() = default;
  AbstractFader(const AbstractFader&) = default;

  float GetOpacity() override = 0;
  void SetOpacity(float newOpacity) override = 0;

  static void Describe(ClassBuilder<AbstractFader>& c) {
    c.method("SetOpacity", &AbstractFader::SetOpacity);
  }
};

}  // namespace pb
