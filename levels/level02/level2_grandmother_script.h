#pragma once
#include "engine/core/ref.h"
#include "levels/level02/level2_interfaces.h"
#include "levels/level02/level2_tappable_actor.h"

namespace pb {

// Lubka's grandmother: a tap on her goes to the manager; the manager and the
// clip-to-bubble bridge drive her animations.
class GrandmotherScript : public Level2TappableActor {
  PB_COMPONENT(GrandmotherScript, Level2TappableActor)
 public:
  static void Describe(ClassBuilder<GrandmotherScript>& c);

  // Set by the scene builder.
  Ref<ILevel2GrandmotherSubscriber> level2Manager;

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;

  void SetupPose();
  void PlayIdle();
  void PlayTalk();
};

}  // namespace pb
