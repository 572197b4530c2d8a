#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/gesture_subscription.h"

namespace pb {

// Pans the camera with a finger dragged over its object's collider: the
// camera moves against the finger, so the scene follows it. Asked after every
// other touch subscriber.
class CameraPanHandler : public Component, public IDragSubscriber {
  PB_COMPONENT(CameraPanHandler, Component)
 public:
  static constexpr int kTouchPriority = 10000;

  CameraPanHandler() = default;
  CameraPanHandler(const CameraPanHandler&) = default;

  // Camera travel per unit of finger travel.
  float draggingFriction() const { return _draggingFriction; }
  void SetDraggingFriction(float friction) { _draggingFriction = friction; }
  DragGestureRecognizer* recognizer() const { return _drag.get(); }

  void DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragBegan(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragMoved(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragEnded(DragGestureRecognizer&, GameObject&) override {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float _draggingFriction = 1;
  DragSubscription _drag;
  Vector2 _prevTouchPoint;
};

}  // namespace pb
