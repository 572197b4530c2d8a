#pragma once
#include "engine/core/ref.h"
#include "engine/render/tintable.h"
#include "framework/input/touch_blocker.h"
#include "framework/scene/abstract_fader.h"

namespace pb {

// A full-screen dimming image. While enabled on an active object it takes
// every touch offered to it at priority 10, whatever its opacity.
class DimPanelScript : public AbstractFader, public TouchBlocker {
  PB_COMPONENT(DimPanelScript, AbstractFader)
 public:
  static constexpr int kTouchPriority = 10;

  DimPanelScript() = default;
  DimPanelScript(const DimPanelScript&) = default;

  // The image on its own object, found when the component is created.
  Ref<Tintable> image;

  // The image's drawn alpha; 0 without an image.
  float GetOpacity() override;
  // Keeps the image's colour and takes the value as its alpha.
  void SetOpacity(float newOpacity) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pb
