/*
 * Finds the animator and tap recogniser in Awake, listens for taps only while enabled, and plays
 * the requested animator state.
 */
#include "levels/level03/level3_animator_toys.h"

#include "engine/anim/animator.h"
#include "narration/audio/audio_manager.h"

namespace pb {

void Level3AnimatorToy::Awake() {
  animator = GetComponent<Animator>();
  _pressGR.Find(*this, kTouchPriority);
}

void Level3AnimatorToy::OnEnable() { _pressGR.Subscribe(); }
void Level3AnimatorToy::OnDisable() { _pressGR.Unsubscribe(); }

void Level3AnimatorToy::PlayState(const char* state) {
  if (animator) animator->Play(state);
}

void Level3MonsterScript::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  PlayState("MonsterTouch");
  if (auto* audio = AudioManager::Instance()) {
    // Stopped first so that quick taps restart the sound instead of layering it.
    audio->StopSoundEffect(AudioClipID::LEVEL2_SFX_MONSTER_EAT);
    audio->PlaySoundEffect(AudioClipID::LEVEL2_SFX_MONSTER_EAT, 0.3f, false);
  }
}

}  // namespace pb
