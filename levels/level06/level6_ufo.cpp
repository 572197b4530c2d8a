/*
 * Gives the mover a hum and a reaction to taps. The hum starts as the flight in begins and fades
 * when the UFO is sent away. A tap raises its volume and starts a routine that lowers it again;
 * until that routine clears _animating, further taps only stop the visual cue.
 */
#include "levels/level06/level6_ufo.h"

#include "engine/anim/skeleton_animation.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level6Ufo::Describe(ClassBuilder<Level6Ufo>& c) {
  c.routine("ChangeSoundEffectVolumeToNormal", &Level6Ufo::ChangeSoundEffectVolumeToNormal);
}

Level6Ufo::Level6Ufo() { _onScreenPosition = {557, 545, 0}; }

void Level6Ufo::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  Level6Mover::Awake();
}

void Level6Ufo::WillAppear() {
  if (auto* audio = AudioManager::Instance()) {
    // Stopped first so that appearing again doesn't lay a second hum over the first.
    audio->StopSoundEffect(AudioClipID::LEVEL6_SFX_UFO);
    audio->PlaySoundEffect(AudioClipID::LEVEL6_SFX_UFO, kHumVolume, true);
  }
}

void Level6Ufo::WillBeSentAway() {
  if (auto* audio = AudioManager::Instance()) audio->FadeSoundEffectOut(AudioClipID::LEVEL6_SFX_UFO, 2);
}

void Level6Ufo::WasTapped() {
  StopVisualCue();
  if (_animating) return;
  _animating = true;
  PlaySequence(_skeletonAnimation.get(), {"pressed", "idle"}, true);
  if (auto* audio = AudioManager::Instance())
    audio->ChangeSoundEffectVolume(AudioClipID::LEVEL6_SFX_UFO, kLoudHumVolume);
  StartRoutine("ChangeSoundEffectVolumeToNormal");
}

Routine Level6Ufo::ChangeSoundEffectVolumeToNormal() {
  co_await wait(1.27f);
  if (auto* audio = AudioManager::Instance())
    audio->ChangeSoundEffectVolume(AudioClipID::LEVEL6_SFX_UFO, kHumVolume);
  // The flag outlasts the loud hum: volume drops after 1.27 s, new taps count after 1.41 s.
  co_await wait(0.14f);
  _animating = false;
}

}  // namespace pb
