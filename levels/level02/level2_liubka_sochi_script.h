#pragma once
#include "engine/core/ref.h"
#include "levels/level02/level2_interfaces.h"
#include "levels/level02/level2_tappable_actor.h"

namespace pb {

// Standing Lubka of the first phase: a tap on her goes to the manager; the
// clip-to-bubble bridge drives her talk by method name.
class LiubkaSochiScript : public Level2TappableActor {
  PB_COMPONENT(LiubkaSochiScript, Level2TappableActor)
 public:
  static void Describe(ClassBuilder<LiubkaSochiScript>& c);

  // Set by the scene builder.
  Ref<ILevel2LiubkaSochiSubscriber> level2Manager;

  void PressWasRecognized(PressGestureRecognizer& recognizer, GameObject& target) override;

  void SetIdleAnimation();
  void SetTalkAnimation();
};

}  // namespace pb
