/*
 * Drives the opacity of a fader on the same object, directly or through tweens that bypass this
 * component.
 */
#include "framework/scene/fader_script.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace pb {

void FaderScript::Awake() {
  fader = GetComponent<AbstractFader>();
  // The stored opacity, 1 by default, replaces whatever the fader showed before.
  if (fader) fader->SetOpacity(_opacity);
}

float FaderScript::opacity() const { return fader ? fader->GetOpacity() : 0.0f; }

void FaderScript::SetOpacity(float value) {
  if (!fader) return;
  // Only direct calls are stored; tweens leave _opacity alone, which is why opacity() asks the
  // fader.
  _opacity = value;
  fader->SetOpacity(value);
}

void FaderScript::FadeIn(float time) {
  if (fader) StartFade(0, 1, time);
}

void FaderScript::FadeOut(float time) {
  if (fader) StartFade(fader->GetOpacity(), 0, time);
}

void FaderScript::FadeTo(float amount, float time) {
  if (fader) StartFade(fader->GetOpacity(), amount, time);
}

void FaderScript::StartFade(float from, float to, float time) {
  GameObject* self = gameObject();
  GameObject* target = fader ? fader->gameObject() : nullptr;
  if (!self || !target) return;
  tween::valueTo(self, from, to).time(time).onUpdate(target, "SetOpacity").start();
}

}  // namespace pb
