/*
 * Awake prepares the tap recognizer and one shine effect, which later taps replay. A recognized
 * tap starts the PlayShine routine, and the busy flag bars further ones until the effect's
 * duration has passed.
 */
#include "framework/ui/star_press_handler.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/scene/scene_audio.h"

namespace pb {

void StarPressHandler::Describe(ClassBuilder<StarPressHandler>& c) {
  c.routine("PlayShine", &StarPressHandler::PlayShine);
}

void StarPressHandler::Awake() {
  // A copy made during a shine would carry a set flag with no routine of its own to clear it.
  _isBusyShining = false;
  _press.Attach(*gameObject(), this, touchPriority);
  // A copied star already has its shine, and a second one must not be added.
  if (_concreteShine) return;

  GameObject* shine = engine().Instantiate(kShineTemplate);
  if (!shine) {
    Log::Error("StarPressHandler on \"" + name() + "\" has no shine effect: taps only sound.");
    return;
  }
  shine->transform().SetPosition({0, 0, 0});
  shine->transform().SetRotation(Quaternion::identity());
  shine->transform().SetParent(&transform());
  shine->transform().SetLocalPosition({0, 0, 0});
  _concreteShine = shine;
  _p = shine->GetComponentInChildren<ParticleSystem>(true);
  if (!_p) Log::Error("StarPressHandler on \"" + name() + "\": the shine template has no effect.");
  ApplySorting();
}

void StarPressHandler::OnEnable() { _press.Subscribe(); }
void StarPressHandler::OnDisable() { _press.Unsubscribe(); }

void StarPressHandler::ApplySorting() {
  // Without an effect there is nothing to sort; both callers rely on this check.
  if (!_p) return;
  auto* renderer = _p->renderer();
  if (!sortingLayerName.empty()) renderer->sortingLayerName = sortingLayerName;
  renderer->sortingOrder = sortingOrder;
}

void StarPressHandler::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  if (touchesEnabled && !_isBusyShining) StartRoutine("PlayShine");
}

Routine StarPressHandler::PlayShine() {
  _isBusyShining = true;
  // Again: the night sky sets the sorting after creating the star.
  ApplySorting();
  // Stays 0 without an effect, so the star then plays just the sound and is soon ready again.
  float duration = 0;
  if (_p) {
    _p->Play();
    duration = _p->duration;
  }
  if (auto* audio = SceneAudio::Current())
    audio->PlaySoundEffect(kStarShineClipID, kStarShineVolume, false);
  co_await wait(duration);
  _isBusyShining = false;
}

}  // namespace pb
