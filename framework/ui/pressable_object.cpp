/*
 * Awake ties a tap recognizer to the object and starts the optional effect; the subscription is
 * then taken and dropped with the enabled state. A recognized tap switches the skeleton's
 * animation, stops the effect and plays the sound, and a missing skeleton skips only the
 * animation.
 */
#include "framework/ui/pressable_object.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "framework/scene/scene_audio.h"

namespace pb {

void PressableObject::Awake() {
  _press.Attach(*gameObject(), this, touchPriority);
  if (particleSystem) particleSystem->Play();
}

void PressableObject::OnEnable() { _press.Subscribe(); }
void PressableObject::OnDisable() { _press.Unsubscribe(); }

void PressableObject::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  auto* skeleton = GetComponent<SkeletonAnimation>();
  AnimationState* state = skeleton ? skeleton->state() : nullptr;
  if (state) {
    state->SetAnimation(0, pressedAnimationName, false);
    // Queued on the same track, so idle follows the pressed animation and then loops.
    if (!idleAnimationName.empty()) state->AddAnimation(0, idleAnimationName, true, 0);
  } else if (!_loggedNoSkeleton) {
    _loggedNoSkeleton = true;
    Log::Error("PressableObject on \"" + name() + "\" has no skeleton: no pressed animation.");
  }
  if (particleSystem) particleSystem->Stop();
  // Last: a bad clip ID throws, and nothing else should be skipped for it.
  if (sfx != 0)
    if (auto* audio = SceneAudio::Current()) audio->PlaySoundEffect(sfx, sfxVolume, false);
}

}  // namespace pb
