/*
 * Runs a looping scale and fade pulse under one tween name, so that a single stop ends both. The
 * drag hooks repeat on every move, and `wobbleRunning` reduces them to one start on entering a
 * target and one stop on leaving it or ending the carry.
 */
#include "framework/dragdrop/wobble_over_target_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace pb {

void WobbleOverTargetBehaviour::Describe(ClassBuilder<WobbleOverTargetBehaviour>& c) {
  c.method("StartWobble", &WobbleOverTargetBehaviour::StartWobble)
      .method("StopWobble", &WobbleOverTargetBehaviour::StopWobble);
}

// Reactions earlier in component order have run by now, so a carry scale they applied is part of
// this base.
void WobbleOverTargetBehaviour::OnDragStart() { initialScale = transform().localScale(); }

void WobbleOverTargetBehaviour::StartWobble() {
  if (wobbleRunning) return;
  // The fade back of the last pulse would fight the new one.
  tween::StopByName(gameObject(), kTweenName);
  transform().SetLocalScale(initialScale * kBaseFactor);
  tween::scaleBy(gameObject(), {kPulseFactor, kPulseFactor, kPulseFactor})
      .name(kTweenName)
      .time(kHalfPulseTime)
      .ease(Ease::Linear)
      .loop(LoopType::PingPong)
      .start();
  tween::fadeTo(gameObject(), kPulseAlpha)
      .name(kTweenName)
      .time(kHalfPulseTime)
      .ease(Ease::Linear)
      .loop(LoopType::PingPong)
      .includeChildren(false)
      .start();
  wobbleRunning = true;
}

void WobbleOverTargetBehaviour::StopWobble() {
  if (!wobbleRunning) return;
  // The pulse must end before the scale is put back, or it could write over it.
  tween::StopByName(gameObject(), kTweenName);
  wobbleRunning = false;
  transform().SetLocalScale(initialScale);
  tween::fadeTo(gameObject(), 1)
      .name(kTweenName)
      .time(kHalfPulseTime)
      .ease(Ease::Linear)
      .includeChildren(false)
      .start();
}

}  // namespace pb
