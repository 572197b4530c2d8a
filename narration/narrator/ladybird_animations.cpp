/*
 * Alternates a skeleton between idle and talk cycles with two named routines that renew
 * themselves. A play method stops and starts routines; the routine queues its animations on track
 * 0, waits kCycleSeconds and calls the same play method again, so a cycle goes on until the other
 * one is requested. Awake must have found the skeleton first, or each round just logs a warning.
 */
#include "narration/narrator/ladybird_animations.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void LadybirdAnimations::Describe(ClassBuilder<LadybirdAnimations>& c) {
  // The names given to routine must match the strings used with StartRoutine and StopRoutine.
  c.method("PlayIdle", &LadybirdAnimations::PlayIdle)
      .method("PlayTalk", &LadybirdAnimations::PlayTalk)
      .routine("DoPlayIdle", &LadybirdAnimations::DoPlayIdle)
      .routine("DoPlayTalk", &LadybirdAnimations::DoPlayTalk);
}

void LadybirdAnimations::Awake() { _skeletonAnimation = GetComponent<SkeletonAnimation>(); }

void LadybirdAnimations::PlayIdle() {
  StopRoutine("DoPlayTalk");
  StopRoutine("DoPlayIdle");
  StartRoutine("DoPlayIdle");
}

void LadybirdAnimations::PlayTalk() {
  StopRoutine("DoPlayIdle");
  StartRoutine("DoPlayTalk");
}

bool LadybirdAnimations::PlaySequence(std::initializer_list<const char*> names) {
  if (!_skeletonAnimation) {
    Log::Warning("ladybird skeleton animation is null!");
    return false;
  }
  pb::PlaySequence(_skeletonAnimation.get(), names, /*lastLoops=*/false);
  return true;
}

Routine LadybirdAnimations::DoPlayIdle() {
  PlaySequence({"no_blinking_talking", "no_blinking_talking", "blinking", "no_blinking_talking",
                "no_blinking_talking", "no_blinking_talking", "no_blinking_talking", "blinking",
                "blinking"});
  co_await wait(kCycleSeconds);
  // Restarts the cycle whatever the length of the queued animations; this routine is stopped.
  PlayIdle();
  co_await nextFrame();
}

Routine LadybirdAnimations::DoPlayTalk() {
  // Without a skeleton it logs and keeps cycling, as the idle routine does.
  PlaySequence({"talking", "talking", "talking_blinking", "talking", "talking", "talking",
                "talking", "talking_blinking", "talking_blinking"});
  co_await wait(kCycleSeconds);
  // PlayTalk does not stop DoPlayTalk, so this run finishes by itself after the next frame while
  // the new one carries on.
  PlayTalk();
  co_await nextFrame();
}

}  // namespace pb
