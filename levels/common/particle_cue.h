#pragma once
#include "engine/core/ref.h"

namespace pb {

class ParticleSystem;

// Plays or stops a sparkle that scene data may leave out.
void PlayCue(const Ref<ParticleSystem>& cue, bool play);

}  // namespace pb
