#pragma once
#include "engine/core/component.h"

namespace pb {

// A reaction of an "Interactable" object to a tap on the tap-to-click path.
class SimpleOnClickBehaviour : public Component {
  PB_COMPONENT(SimpleOnClickBehaviour, Component)
 public:
  SimpleOnClickBehaviour() = default;
  SimpleOnClickBehaviour(const SimpleOnClickBehaviour&) = default;

  // True when the click was handled: the objects below then get nothing.
  virtual bool OnClicked() { return true; }
};

}  // namespace pb
