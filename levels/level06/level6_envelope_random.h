#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/drag_and_press_gesture_recognizer.h"
#include "levels/common/actor_touch.h"
#include "levels/common/drag_back.h"

namespace pb {

// The second letter: it flies out of the basket to hang beside the road,
// can be dragged about and flies back to its place when let go.
class Level6EnvelopeRandom : public Component, public IDragAndPressSubscriber {
  PB_COMPONENT(Level6EnvelopeRandom, Component)
 public:
  static void Describe(ClassBuilder<Level6EnvelopeRandom>& c);
  static constexpr int kTouchPriority = 100;
  static constexpr int kSortingOrderWhenDragged = 30;
  static constexpr float kReturnSpeed = 1950;

  Level6EnvelopeRandom() = default;
  Level6EnvelopeRandom(const Level6EnvelopeRandom&) = default;

  void AppearOnScreen(float duration);
  void DidAppearOnScreen();
  void MoveToStart();
  void DidMoveToStart();
  void ReorderTo(int order);

  void TrackingTouchStarted(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void DragStarted(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void DragMoved(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void DragEnded(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void PressFailed(DragAndPressGestureRecognizer&, GameObject&) override {}
  void PressWasRecognized(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;

  Vector3 onScreenPosition() const { return _onScreenPosition; }
  DragAndPressGestureRecognizer* recognizer() const { return _dragAndPressGR.get(); }

 protected:
  void Awake() override;
  void OnDisable() override;
  virtual void WillAppear() {}
  virtual void WasTapped() {}

  Vector3 _onScreenPosition{742, -392, 0};

 private:
  Routine UpdateStartPosition();

  ActorTouch<DragAndPressGestureRecognizer> _dragAndPressGR;
  DragBack _dragBack;
};

}  // namespace pb
