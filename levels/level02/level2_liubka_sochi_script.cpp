#include "levels/level02/level2_liubka_sochi_script.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "levels/common/actor_report.h"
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
  _press.Attach(*gameObject(), this, kTouchPriority);
}

void LiubkaSochiScript::OnEnable() { _press.Subscribe(); }
void LiubkaSochiScript::OnDisable() { _press.Unsubscribe(); }

void LiubkaSochiScript::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  ReportTo(*this, level2Manager, [](auto& m) { m.LubkaWasPressed(); });
}

void LiubkaSochiScript::SetIdleAnimation() { PlaySequence(skeleton.get(), {"idle"}, true); }
void LiubkaSochiScript::SetTalkAnimation() { PlaySequence(skeleton.get(), {"animation"}, true); }
void LiubkaSochiScript::FreezeAnimation() {
  if (skeleton) skeleton->timeScale = 0;
}
void LiubkaSochiScript::UnfreezeAnimation() {
  if (skeleton) skeleton->timeScale = 1;
}

}  // namespace pb
