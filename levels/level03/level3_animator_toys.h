/*
 * Provides a common base for toys driven by an animator: it keeps the lookup, the tap subscription
 * and the state playback, so a toy adds only its own PressWasRecognized.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_gesture_recognizer.h"
#include "levels/common/actor_touch.h"

namespace pb {

class Animator;

// A room toy whose animator state restarts on every tap (no busy time).
class Level3AnimatorToy : public Component, public IPressSubscriber {
  PB_COMPONENT(Level3AnimatorToy, Component)
 public:
  static constexpr int kTouchPriority = 50;

  // Empty when the object has no animator; PlayState then does nothing.
  Ref<Animator> animator;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void PlayState(const char* state);

 private:
  ActorTouch<PressGestureRecognizer> _pressGR;
};

// Plays its state without any sound of its own.
class Level3CeilLampScript : public Level3AnimatorToy {
  PB_COMPONENT(Level3CeilLampScript, Level3AnimatorToy)
 public:
  void PressWasRecognized(PressGestureRecognizer&, GameObject&) override {
    PlayState("CeilLampTouch");
  }
};

// Its sound restarts with it.
class Level3MonsterScript : public Level3AnimatorToy {
  PB_COMPONENT(Level3MonsterScript, Level3AnimatorToy)
 public:
  void PressWasRecognized(PressGestureRecognizer&, GameObject&) override;
};

}  // namespace pb
