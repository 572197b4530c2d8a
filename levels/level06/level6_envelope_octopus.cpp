/*
 * Adds two states to the base letter: closed, and with the octopus out. The base calls WillAppear
 * at the start of AppearOnScreen, which closes the letter and turns presses on; the first tap
 * reaches OnPress through WasTapped and opens it.
 */
#include "levels/level06/level6_envelope_octopus.h"

#include "engine/anim/skeleton_animation.h"
#include "levels/common/visual_cue.h"
#include "narration/audio/audio_manager.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void Level6EnvelopeOctopus::Awake() {
  _skeletonAnimation = GetComponent<SkeletonAnimation>();
  Level6EnvelopeRandom::Awake();
}

void Level6EnvelopeOctopus::WillAppear() {
  if (_skeletonAnimation) _skeletonAnimation->SetToSetupPose();
  // Must be cleared before PlayIdle, which picks its animation by this flag.
  _isOctopusOut = false;
  PlayIdle();
  if (auto* r = recognizer()) r->pressEnabled = true;
}

void Level6EnvelopeOctopus::PlayIdle() {
  if (_isOctopusOut) {
    PlaySequence(_skeletonAnimation.get(), {"octopus_idle"}, true);
    return;
  }
  if (_skeletonAnimation) _skeletonAnimation->SetToSetupPose();
  PlaySequence(_skeletonAnimation.get(), {"idle"}, true);
}

void Level6EnvelopeOctopus::PlayOctopusOut() {
  if (auto* audio = AudioManager::Instance())
    audio->PlaySoundEffect(AudioClipID::LEVEL6_SFX_ENVELOPE_OCTOPUS_APPEAR, 0.5f, false);
  PlaySequence(_skeletonAnimation.get(), {"octopus_out", "octopus_idle"}, true);
}

void Level6EnvelopeOctopus::OnPress() {
  _isOctopusOut = true;
  PlayOctopusOut();
  // With presses off, a second tap cannot replay the sound and the opening; dragging is left as it
  // was.
  if (auto* r = recognizer()) r->pressEnabled = false;
  StopVisualCue(visualCue.get());
}

}  // namespace pb
