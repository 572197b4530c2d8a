#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "framework/input/touch_subscriber.h"

namespace pb {

// Takes every touch offered to it and pans the camera along x one to one
// with the finger, in virtual screen units: the scene follows the finger.
// Subscribes itself while enabled, after every ordinary subscriber.
class CameraDragRecognizer : public Component, public ITouchSubscriber {
  PB_COMPONENT(CameraDragRecognizer, Component)
 public:
  static constexpr int kTouchPriority = 1002;

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch&) override {}
  void TouchCancelled(const GloamTouch&) override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 _previousTouchPoint;
};

}  // namespace pb
