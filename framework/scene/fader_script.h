#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/scene/abstract_fader.h"

namespace pb {

// Tweens the opacity of the AbstractFader on its own object. The fades are
// unnamed value tweens with the default easing that call "SetOpacity" by name
// on the fader's object; a new fade runs beside a running one.
class FaderScript : public Component {
  PB_COMPONENT(FaderScript, Component)
 public:
  FaderScript() = default;
  FaderScript(const FaderScript&) = default;

  // Replaced, when the component is created, by the fader on its own object.
  Ref<AbstractFader> fader;

  // The fader's opacity; 0 without a fader.
  float opacity() const;
  // Stores the value and applies it to the fader; nothing without a fader.
  // Not callable by name: tweens reach the fader itself.
  void SetOpacity(float value);

  // From 0 (whatever the current opacity) to 1.
  void FadeIn(float time);
  // From the current opacity to 0.
  void FadeOut(float time);
  void FadeTo(float amount, float time);

 protected:
  void Awake() override;

 private:
  void StartFade(float from, float to, float time);

  float _opacity = 1;
};

}  // namespace pb
