#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pb {

// Drifts an object around its rest position with the device's tilt,
// low-pass filtered.
class ParallaxAccelHorizontal : public Component {
  PB_COMPONENT(ParallaxAccelHorizontal, Component)
 public:
  ParallaxAccelHorizontal() = default;
  ParallaxAccelHorizontal(const ParallaxAccelHorizontal&) = default;

  static void Describe(ClassBuilder<ParallaxAccelHorizontal>& c) {
    c.method("UpdateStartPosition", &ParallaxAccelHorizontal::UpdateStartPosition);
  }

  float amount = 20;

  // The current position becomes the rest position.
  void UpdateStartPosition();

 protected:
  void Start() override;
  void Update() override;

 private:
  Vector3 startPosition;
  float accUpdateInterval = 1.0f / 60;
  float lowPassKernelWidth = 0.5f;
  float lowPassFilterFactor = 0;
  Vector3 lowPassValue;
};

// Moves an object against the camera's travel, by a rate per axis in [0, 1].
class ParallaxLinear : public Component {
  PB_COMPONENT(ParallaxLinear, Component)
 public:
  ParallaxLinear() = default;
  ParallaxLinear(const ParallaxLinear&) = default;

  float horizontalRate = 0.5f;
  float verticalRate = 0.5f;

  void clampRates();

 protected:
  void Start() override;
  void Update() override;

 private:
  Vector3 startCameraPosition;
  Vector3 startPosition;
  bool m_isStartCameraPositionSet = false;
};

}  // namespace pb
