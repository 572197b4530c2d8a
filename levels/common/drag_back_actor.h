#pragma once
#include "engine/core/component.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "levels/common/actor_touch.h"
#include "levels/common/drag_back.h"

namespace pb {

// An actor that a finger drags about and that flies back home when let go;
// its drag-and-press recognizer tells a tap from a drag. The actor takes the
// recognizer and sets up its flight in its Awake, reports its taps, and
// registers the flight's completion by name:
//
//   void Awake() override {
//     _touch.Take(*this, kTouchPriority);
//     _dragBack = DragBack(*gameObject(), {.speed = 1550, .completionMethod = "DidMoveToStart"});
//   }
//   void PressWasRecognized(DragAndPressGestureRecognizer&, GameObject&) override;
//   void DidMoveToStart() { _dragBack.RestoreSorting(); }
//
// It is in the touch dispatcher while enabled.
class DragBackActor : public Component, public IDragAndPressSubscriber {
  PB_COMPONENT(DragBackActor, Component)
 public:
  DragBackActor() = default;
  DragBackActor(const DragBackActor&) = default;

  // Flies home, stopping its other tweens first unless it keeps them.
  void MoveToStart();

  void TrackingTouchStarted(DragAndPressGestureRecognizer&, GameObject&) override {
    _dragBack.FingerDown();
  }
  void DragStarted(DragAndPressGestureRecognizer&, GameObject&) override {
    _dragBack.DragStarted();
  }
  void DragMoved(DragAndPressGestureRecognizer& recognizer, GameObject&) override {
    _dragBack.Follow(recognizer.dragAmount().xy());
  }
  void DragEnded(DragAndPressGestureRecognizer&, GameObject&) override { MoveToStart(); }
  void PressFailed(DragAndPressGestureRecognizer&, GameObject&) override {}

 protected:
  void OnEnable() override { _touch.Subscribe(); }
  void OnDisable() override { _touch.Unsubscribe(); }

  ActorTouch<DragAndPressGestureRecognizer> _touch;
  DragBack _dragBack;
  // Off for actors whose other tweens (a pulse, a look) run on while it
  // flies home.
  bool _stopsTweensWhenLetGo = true;
};

}  // namespace pb
