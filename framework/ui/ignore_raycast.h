#pragma once
#include "engine/core/component.h"
#include "engine/ui/graphic.h"

namespace pb {

// Lets every tap through its UI element to what lies behind it.
class IgnoreRaycast : public Component, public RaycastFilter {
  PB_COMPONENT(IgnoreRaycast, Component)
 public:
  IgnoreRaycast() = default;
  IgnoreRaycast(const IgnoreRaycast&) = default;

  bool IsRaycastLocationValid(Vector2, const Camera*) const override { return false; }
};

}  // namespace pb
