#include "framework/dragdrop/hide_shadow_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace pb {

void HideShadowBehaviour::Describe(ClassBuilder<HideShadowBehaviour>& c) {
  c.method("HideShadow", &HideShadowBehaviour::HideShadow)
      .method("ShowShadow", &HideShadowBehaviour::ShowShadow);
}

void HideShadowBehaviour::FadeShadow(float alpha) {
  // Items without a shadow leave the field empty.
  if (GameObject* shadow = shadowObject.get()) tween::fadeTo(shadow, alpha).time(kFadeTime).start();
}

}  // namespace pb
