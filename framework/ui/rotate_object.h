#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace pb {

// Turns its object about its own axes by rotationSpeed degrees every frame
// (per frame, not per second: faster at higher frame rates).
class RotateObject : public Component {
  PB_COMPONENT(RotateObject, Component)
 public:
  RotateObject() = default;
  RotateObject(const RotateObject&) = default;

  Vector3 rotationSpeed{0, 0, 3};

 protected:
  void Update() override { transform().Rotate(rotationSpeed); }
};

}  // namespace pb
