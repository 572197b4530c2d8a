#pragma once
#include <string>

#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

// A lamp switched on and off by taps, with a click each time.
class LampaOnTouchBehaviour : public DraggedBehaviour {
  PB_COMPONENT(LampaOnTouchBehaviour, DraggedBehaviour)
 public:
  static constexpr const char* kClickSound = "svetvanenalampa";

  std::string activateAnimationOnTouch;
  std::string activeAnimatonOnTouchOff;
  // Kept across the room reset.
  bool isOn = false;

  void OnTouch(Vector2 position) override;
};

}  // namespace pb
