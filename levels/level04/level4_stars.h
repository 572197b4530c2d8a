#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/input/press_gesture_recognizer.h"
#include "levels/common/actor_touch.h"

namespace pb {

// Something in the sky (the moon) that takes taps and does nothing with
// them, so they do not reach what lies behind it.
class Level4StarScript : public Component, public IPressSubscriber {
  PB_COMPONENT(Level4StarScript, Component)
 public:
  int touchPriority = 30;

  void PressWasRecognized(PressGestureRecognizer&, GameObject&) override {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  ActorTouch<PressGestureRecognizer> _pressGR;
};

// The star field: made once, when the night sky is first switched on, from
// the star template spread over a little more than the view; fainter stars
// are smaller, every star blinks at its own pace, and they all drift left
// and come back in on the right.
class Level4StarsScript : public Component {
  PB_COMPONENT(Level4StarsScript, Component)
 public:
  static constexpr const char* kStarTemplate = "Prefabs/lv04_star";
  static constexpr float kMinStarDistance = 250;
  static void Describe(ClassBuilder<Level4StarsScript>& c);

  float starsSpeed = 10;
  std::string sortingLayerName = "Space";
  int sortingOrder = 1;

  void PopulateWithStars();
  void MoveStar(GameObject* star);
  void StarMovementDidFinish(GameObject* star);

 protected:
  void Awake() override { PopulateWithStars(); }

 private:
  float viewHalfWidth() const;
};

}  // namespace pb
