#include "levels/level02/level2_grandmother_script.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "framework/input/touch_dispatcher.h"
#include "levels/level02/level2_actor_reports.h"
#include "levels/common/skeleton_sequence.h"

namespace pb {

void GrandmotherScript::Describe(ClassBuilder<GrandmotherScript>& c) {
  c.method("SetupPose", &GrandmotherScript::SetupPose)
      .method("PlayIdle", &GrandmotherScript::PlayIdle)
      .method("PlayTalk", &GrandmotherScript::PlayTalk)
      .method("FreezeAnimation", &GrandmotherScript::FreezeAnimation)
      .method("UnfreezeAnimation", &GrandmotherScript::UnfreezeAnimation);
}

void GrandmotherScript::Awake() {
  skeleton = GetComponent<SkeletonAnimation>();
  auto* press = gameObject()->AddComponent<PressGestureRecognizer>();
  press->gestureResultDelegate = this;
  _pressGR = press;
}

void GrandmotherScript::OnEnable() {
  if (_pressGR) TouchDispatcher::Subscribe(_pressGR.get(), kTouchPriority);
}

void GrandmotherScript::OnDisable() {
  if (_pressGR) TouchDispatcher::Unsubscribe(_pressGR.get());
}

void GrandmotherScript::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  level2::ReportGrandmaWasPressed(*this, level2Manager);
}

void GrandmotherScript::SetupPose() {
  if (skeleton) skeleton->SetToSetupPose();
}
void GrandmotherScript::PlayIdle() { PlaySequence(skeleton.get(), {"idle"}, true); }
void GrandmotherScript::PlayTalk() {
  PlaySequence(skeleton.get(), {"taking_the_book", "talking"}, true);
}
void GrandmotherScript::FreezeAnimation() {
  if (skeleton) skeleton->timeScale = 0;
}
void GrandmotherScript::UnfreezeAnimation() {
  if (skeleton) skeleton->timeScale = 1;
}

}  // namespace pb
