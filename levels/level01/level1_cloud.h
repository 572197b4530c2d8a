#pragma once
#include "engine/core/component.h"

namespace pb {

// A cloud the child can drag about: the drag recognizer on its object moves
// it; the cloud only subscribes that recognizer while it is enabled.
class Level1Cloud : public Component {
  PB_COMPONENT(Level1Cloud, Component)
 public:
  static constexpr int kTouchPriority = 250;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pb
