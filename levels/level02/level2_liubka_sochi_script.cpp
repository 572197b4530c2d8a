#include "levels/level02/level2_liubka_sochi_script.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "framework/input/touch_dispatcher.h"
#include "levels/level02/level2_actor_reports.h"
#include "levels/common/skeleton_sequence.h"

namespace pb {

void LiubkaSochiScript::Describe(ClassBuilder<LiubkaSochiScript>& c) {
  c.method("SetIdleAnimation", &LiubkaSochiScript::SetIdleAnimation)
      .method("SetTalkAnimation", &LiubkaSochiScript::SetTalkAnimation)
      .method("FreezeAnimation", &LiubkaSochiScript::FreezeAnimation)
      .method("UnfreezeAnimation", &LiubkaSochiScript::UnfreezeAnimation);
}

void LiubkaSochiScript::Awake() {
  skeleton = GetComponent<SkeletonAnimation>();
  auto* press = gameObject()->AddComponent<PressGestureRecognizer>();
  press->gestureResultDelegate = this;
  _pressGR = press;
}

void LiubkaSochiScript::OnEnable() {
  if (_pressGR) TouchDispatcher::Subscribe(_pressGR.get(), kTouchPriority);
}

void LiubkaSochiScript::OnDisable() {
  if (_pressGR) TouchDispatcher::Unsubscribe(_pressGR.get());
}

void LiubkaSochiScript::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  level2::ReportLubkaWasPressed(*this, level2Manager);
}

void LiubkaSochiScript::SetIdleAnimation() { PlaySequence(skeleton.get(), {"idle"}, true); }
void LiubkaSochiScript::SetTalkAnimation() {
  PlaySequence(skeleton.get(), {"animation"}, true);
}
void LiubkaSochiScript::FreezeAnimation() {
  if (skeleton) skeleton->timeScale = 0;
}
void LiubkaSochiScript::UnfreezeAnimation() {
  if (skeleton) skeleton->timeScale = 1;
}

}  // namespace pb
