/*
 * Plays one fixed animator state for a touch, wherever it lands, and reports a missing animator.
 */
#include "levels/level02/level2_ceil_lamp_on_touch.h"

#include "engine/anim/animator.h"

namespace pb {

void CeilLampOnTouch::OnTouch(Vector2) {
  if (auto* animator = GetComponent<Animator>())
    animator->Play(kTouchState);
  else
    ReportMissing("no animator");
}

}  // namespace pb
