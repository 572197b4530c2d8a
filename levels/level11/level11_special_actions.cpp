/*
 * Reactions of hit items, called by the field once its short delay is over. One kind plays an
 * animation and is done; the other starts a routine that hides the item and moves a separate
 * parachute object down, then deactivates it.
 */
#include "levels/level11/level11_special_actions.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level11SimpleSpecialAction::Awake() { _skeletonAnimation = GetComponent<SkeletonAnimation>(); }

void Level11SimpleSpecialAction::HandleSpecialAction() {
  PlaySequence(_skeletonAnimation.get(), {"pressed"}, false);
}

void Level11UfoSpecialAction::Describe(ClassBuilder<Level11UfoSpecialAction>& c) {
  c.routine("HandleParachuteDrop", &Level11UfoSpecialAction::HandleParachuteDrop);
}

void Level11UfoSpecialAction::Start() {
  if (parachute) parachute->SetActive(false);
}

void Level11UfoSpecialAction::HandleSpecialAction() { StartRoutine("HandleParachuteDrop"); }

Routine Level11UfoSpecialAction::HandleParachuteDrop() {
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(AudioClipID::LEVEL11_SFX_UFO, kSoundVolume, false);
  tween::fadeTo(gameObject(), 0).time(0).start();
  // Without a parachute the sound and the vanishing still happen.
  if (!parachute) co_return;
  Transform& ufo = transform();
  Transform& chute = parachute->transform();
  chute.SetPosition(ufo.position());
  chute.SetLocalScale(ufo.localScale());
  parachute->SetActive(true);
  // Fall and speed follow the UFO's size: at scale 0.5 the target is y = 150 - 1300 = -1150 and
  // the speed 400, so from y = 250 at z = 0 the drop takes 3.5 seconds. A scale of 0 gives time 0
  // instead of a division by zero.
  const float s = ufo.localScale().x;
  const Vector3 target{chute.position().x, s * kDropRise + kDropBottom, 0};
  const float speed = s * kDropSpeed;
  const float time = speed > 0 ? Vector3::Distance(chute.position(), target) / speed : 0;
  tween::moveTo(parachute.get(), target).time(time).ease(Ease::Linear).start();
  co_await wait(time + 0.001f);
  // The parachute may have been destroyed during the wait.
  if (parachute) parachute->SetActive(false);
}

}  // namespace pb
