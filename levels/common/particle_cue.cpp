/*
 * Turns a flag into a particle system's Play or Stop and ignores an empty reference.
 */
#include "levels/common/particle_cue.h"

#include "engine/render/particle_system.h"

namespace pb {

void PlayCue(const Ref<ParticleSystem>& cue, bool play) {
  if (!cue) return;
  if (play)
    cue->Play();
  else
    cue->Stop();
}

}  // namespace pb
