/*
 * Forwards a tap to level2Manager and plays two looping animations, which are registered by name
 * so that they can be started without knowing this class. A tap changes no animation here; that is
 * left to the manager.
 */
#include "levels/level02/level2_liubka_sochi_script.h"

#include "levels/common/actor_report.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

void LiubkaSochiScript::Describe(ClassBuilder<LiubkaSochiScript>& c) {
  c.method("SetIdleAnimation", &LiubkaSochiScript::SetIdleAnimation)
      .method("SetTalkAnimation", &LiubkaSochiScript::SetTalkAnimation);
}

void LiubkaSochiScript::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  ReportTo(*this, level2Manager, [](auto& m) { m.LubkaWasPressed(); });
}

void LiubkaSochiScript::SetIdleAnimation() { PlaySequence(skeleton.get(), {"idle"}, true); }
void LiubkaSochiScript::SetTalkAnimation() { PlaySequence(skeleton.get(), {"animation"}, true); }

}  // namespace pb
