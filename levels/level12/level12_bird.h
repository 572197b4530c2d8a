#pragma once
#include "engine/core/routine.h"
#include "levels/level12/level12_interfaces.h"
#include "levels/level12/level12_touch_actor.h"

namespace pb {

// The bird under the fireworks: a tap makes it chirp (and asks for its
// line), a flick sends it on the manager's loop; it keeps its place
// relative to the screen's edge.
class Level12Bird : public Level12TouchActor {
  PB_COMPONENT(Level12Bird, Level12TouchActor)
 public:
  static constexpr int kHeldSortingOrder = 90;

  static void Describe(ClassBuilder<Level12Bird>& c);

  Level12Bird() = default;
  Level12Bird(const Level12Bird&) = default;

  Ref<ILevel12BirdSubscriber> eventsDelegate;

  void PlayPressed() { PlayThenIdle("pressed"); }
  void PlayTalkPressed() { Loop("pressed"); }
  void PlayIdle() { Loop("idle"); }

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

  Routine UpdateStartPosition();

 protected:
  void Awake() override;
  void OnTouchTaken() override { SetSortingOrder(kHeldSortingOrder); }
  void OnPress() override;
  void OnSwipe() override;
  bool FliesHomeAfterSwipe() const override { return false; }
  void OnSwipeTimedOut() override;
  // A turn under way goes on, so the bird always ends upright.
  void StopTweensForFlightHome() override;
};

}  // namespace pb
