#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "levels/common/drag_back_actor.h"

namespace pb {

class Level6LowFlyingTargetArea;
class ParticleSystem;
class Renderer;

// What the highway's traffic (the mailman, the UFO and the flying china)
// shares: flying in to its place, being dragged about and flying back, and,
// once its target area is enabled, being let go inside it to leave the road
// along the line of the drag.
class Level6Mover : public DragBackActor {
  PB_COMPONENT(Level6Mover, DragBackActor)
 public:
  static void Describe(ClassBuilder<Level6Mover>& c);
  static constexpr int kSortingOrderWhenDragged = 30;
  static constexpr float kReturnSpeed = 550;
  static constexpr float kSendOffSpeed = 750;
  // How far past the drop point a send-off aims, in multiples of the drag.
  static constexpr float kSendOffReach = 100;

  Level6Mover() = default;
  Level6Mover(const Level6Mover&) = default;

  Ref<ParticleSystem> visualCue;

  bool movedAway() const { return _movedAway; }
  Vector3 originalPosition() const { return _originalPosition; }
  Vector3 onScreenPosition() const { return _onScreenPosition; }
  DragAndPressGestureRecognizer* recognizer() const { return _touch.get(); }

  void AppearOnScreen(float duration);
  void DidAppearOnScreen();
  void MarkReadyToBeMovedAlong();
  void MarkNotReadyToBeMovedAlong();
  void DidMoveToStart();
  void MoveAlongHighway();
  void ReorderTo(int order);
  void PlayVisualCue();
  void StopVisualCue();

  void DragEnded(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;
  void PressWasRecognized(DragAndPressGestureRecognizer& recognizer, GameObject& target) override;

 protected:
  void Awake() override;
  // In the dispatcher only once it has flown in to its place.
  void OnEnable() override {}

  // ---- Each mover's own ----
  Vector3 _onScreenPosition;
  int _touchPriority = 100;
  // The UFO and the china keep their place relative to the screen's edges.
  bool _stretchesForScreen = true;
  // The renderers raised while dragged besides the object's own.
  virtual std::vector<Ref<Renderer>> DraggedRenderers() const { return {}; }
  virtual void WillAppear() {}
  virtual void BeforeSubscribing() {}
  virtual void WillBeSentAway() {}
  virtual void WasTapped() {}

 private:
  Routine UpdateStartPosition();

  Ref<Level6LowFlyingTargetArea> _targetArea;
  std::vector<Ref<Renderer>> _draggedRenderers;
  Vector3 _originalPosition;
  bool _movedAway = false;
};

}  // namespace pb
