#pragma once
// An actor's tap cue: a particle effect that may be left out of the scene.
#include "engine/render/particle_system.h"

namespace pb {

// Makes the cue's object active and plays it.
inline void PlayVisualCue(ParticleSystem* cue) {
  if (!cue) return;
  cue->gameObject()->SetActive(true);
  cue->Play();
}

inline void StopVisualCue(ParticleSystem* cue) {
  if (cue) cue->Stop();
}

}  // namespace pb
