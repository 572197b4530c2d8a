/*
 * Plays a chosen animator state when the toy is tapped and, on the finish callback, hands over to
 * the MonsterTargetBehaviour on the same object.
 */
#include "levels/level02/level2_monster_on_touch_behaviour.h"

#include "engine/anim/animator.h"
#include "levels/level02/level2_monster_target_behaviour.h"
#include "narration/audio/audio_manager.h"

namespace pb {

void MonsterOnTouchBehaviour::Describe(ClassBuilder<MonsterOnTouchBehaviour>& c) {
  // Registered by name so that an animation event can call it.
  c.method("OnAnimationFinished", &MonsterOnTouchBehaviour::OnAnimationFinished);
}

void MonsterOnTouchBehaviour::OnTouch(Vector2) {
  // An empty state name switches off the whole tap, sound included.
  if (activateAnimationOnTouch.empty()) return;
  if (!audioOnTouch.empty())
    if (AudioManager* audio = AudioManager::Instance()) audio->RunAudio(audioOnTouch, 0, false);
  if (auto* animator = GetComponent<Animator>())
    animator->Play(activateAnimationOnTouch);
  else
    ReportMissing("no animator");
}

void MonsterOnTouchBehaviour::OnAnimationFinished() {
  if (auto* target = GetComponent<MonsterTargetBehaviour>())
    target->ShowOriginalMonster();
  else
    ReportMissing("no monster target");
}

}  // namespace pb
