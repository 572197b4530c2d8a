#include "framework/ui/parallax.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace pb {

void ParallaxAccelHorizontal::Start() {
  lowPassValue = Vector3::zero();
  lowPassFilterFactor = accUpdateInterval / lowPassKernelWidth;
  startPosition = transform().position();
}

void ParallaxAccelHorizontal::UpdateStartPosition() { startPosition = transform().position(); }

void ParallaxAccelHorizontal::Update() {
  lowPassValue = Vector3::Lerp(lowPassValue, engine().input().acceleration(), lowPassFilterFactor);
  transform().SetPosition({startPosition.x - lowPassValue.x * amount,
                           startPosition.y + lowPassValue.y * amount * 0.25f, startPosition.z});
}

void ParallaxLinear::clampRates() {
  horizontalRate = Mathf::Clamp01(horizontalRate);
  verticalRate = Mathf::Clamp01(verticalRate);
}

void ParallaxLinear::Start() {
  clampRates();
  startPosition = transform().position();
}

void ParallaxLinear::Update() {
  Camera* camera = Camera::main(engine());
  if (!camera) return;
  const Vector3 now = camera->transform().position();
  if (!m_isStartCameraPositionSet) {
    startCameraPosition = now;
    m_isStartCameraPositionSet = true;
  }
  const Vector3 d = now - startCameraPosition;
  transform().SetPosition({startPosition.x - d.x * horizontalRate,
                           startPosition.y - d.y * verticalRate, startPosition.z});
}

}  // namespace pb
