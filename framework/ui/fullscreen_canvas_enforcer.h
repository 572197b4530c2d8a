#pragma once
#include "engine/core/component.h"

namespace pb {

// Sizes its UI rectangle to the main camera's whole view, in world units,
// when the scene starts.
class FullscreenCanvasEnforcer : public Component {
  PB_COMPONENT(FullscreenCanvasEnforcer, Component)
 public:
  FullscreenCanvasEnforcer() = default;
  FullscreenCanvasEnforcer(const FullscreenCanvasEnforcer&) = default;

 protected:
  void Start() override;
};

}  // namespace pb
