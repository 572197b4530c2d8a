#pragma once
#include "levels/level12/level12_interfaces.h"
#include "levels/level12/level12_touch_actor.h"

namespace pb {

// Dadizi under the fireworks: a tap asks the manager for her line, a flick
// spins her away; she flies home after every touch, and a finger can catch
// her on the way.
class Level12Dadizi : public Level12TouchActor {
  PB_COMPONENT(Level12Dadizi, Level12TouchActor)
 public:
  Level12Dadizi() { touchesEnabled = false; }
  Level12Dadizi(const Level12Dadizi&) = default;

  Ref<ILevel12DadiziSubscriber> eventsDelegate;

  void PlayPressed();
  void PlaySwiped();
  void PlayIdle() { Loop("idle"); }

  void StartTalkAnimation(AudioClipID clipID) override;
  void StopTalkAnimation(AudioClipID clipID) override;

 protected:
  void OnTouchTaken() override;
  void OnPress() override;
  void OnSwipe() override;
};

}  // namespace pb
