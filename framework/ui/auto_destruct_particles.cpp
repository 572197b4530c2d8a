/*
 * Polls the object's particle effect and retires the object once the effect is over. Polling
 * starts at every enable, so an object that was only deactivated is watched again when it is
 * reused.
 */
#include "framework/ui/auto_destruct_particles.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"

namespace pb {

void AutoDestructParticles::Describe(ClassBuilder<AutoDestructParticles>& c) {
  c.routine("CheckIfAlive", &AutoDestructParticles::CheckIfAlive);
}

void AutoDestructParticles::OnEnable() { StartRoutine("CheckIfAlive"); }

Routine AutoDestructParticles::CheckIfAlive() {
  do {
    // Waiting first gives the effect half a second to start before it can be judged dead.
    co_await wait(kCheckSeconds);
    if (!GetComponent<ParticleSystem>()) {
      // Nothing to wait for: leave the object alone rather than remove it
      // on a guess.
      if (!_loggedNoEffect) {
        _loggedNoEffect = true;
        Log::Error("AutoDestructParticles on \"" + name() + "\" has no particle effect.");
      }
      co_return;
    }
  } while (GetComponent<ParticleSystem>()->IsAlive(true));
  if (OnlyDeactivate) {
    gameObject()->SetActive(false);
  } else {
    engine().Destroy(gameObject());
  }
}

}  // namespace pb
