/*
 * Passes a recognised press on to the manager and offers the pose and animation changes as methods
 * that are also registered by name. All of them act on the inherited skeleton.
 */
#include "levels/level02/level2_grandmother_script.h"

#include "engine/anim/skeleton_animation.h"
#include "levels/common/actor_report.h"
#include "narration/narrator/track_sequence.h"

namespace pb {

// The strings are the names these methods are registered under, so renaming a method must not
// change them unnoticed.
void GrandmotherScript::Describe(ClassBuilder<GrandmotherScript>& c) {
  c.method("SetupPose", &GrandmotherScript::SetupPose)
      .method("PlayIdle", &GrandmotherScript::PlayIdle)
      .method("PlayTalk", &GrandmotherScript::PlayTalk);
}

void GrandmotherScript::PressWasRecognized(PressGestureRecognizer&, GameObject&) {
  ReportTo(*this, level2Manager, [](auto& m) { m.GrandmaWasPressed(); });
}

void GrandmotherScript::SetupPose() {
  if (skeleton) skeleton->SetToSetupPose();
}
void GrandmotherScript::PlayIdle() { PlaySequence(skeleton.get(), {"idle"}, true); }
// The order of the list matters: she takes the book before she talks.
void GrandmotherScript::PlayTalk() {
  PlaySequence(skeleton.get(), {"taking_the_book", "talking"}, true);
}

}  // namespace pb
