#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "levels/common/drag_back_actor.h"

namespace pb {

// The second letter: it flies out of the basket to hang beside the road,
// can be dragged about and flies back to its place when let go.
class Level6EnvelopeRandom : public DragBackActor {
  PB_COMPONENT(Level6EnvelopeRandom, DragBackActor)
 public:
  static void Describe(ClassBuilder<Level6EnvelopeRandom>& c);
  static constexpr int kTouchPriority = 100;
  static constexpr int kSortingOrderWhenDragged = 30;
  static constexpr float kReturnSpeed = 1950;

  Level6EnvelopeRandom() = default;
  Level6EnvelopeRandom(const Level6EnvelopeRandom&) = default;

  void AppearOnScreen(float duration);
  void DidAppearOnScreen();
  void DidMoveToStart();
  void ReorderTo(int order);

  void PressWasRecognized(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;

  Vector3 onScreenPosition() const { return _onScreenPosition; }
  DragAndPressGestureRecognizer* recognizer() const { return _touch.get(); }

 protected:
  void Awake() override;
  // In the dispatcher only once it hangs beside the road.
  void OnEnable() override {}
  virtual void WillAppear() {}
  virtual void WasTapped() {}

  Vector3 _onScreenPosition{742, -392, 0};

 private:
  Routine UpdateStartPosition();
};

}  // namespace pb
