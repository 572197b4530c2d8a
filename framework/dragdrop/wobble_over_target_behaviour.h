#pragma once
#include "engine/core/math.h"
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

// The item pulses in size and opacity while carried over a target that
// accepts it.
class WobbleOverTargetBehaviour : public DraggedBehaviour {
  PB_COMPONENT(WobbleOverTargetBehaviour, DraggedBehaviour)
 public:
  static constexpr const char* kTweenName = "Wobble";
  static constexpr float kBaseFactor = 1.2f;
  static constexpr float kPulseFactor = 1.1f;
  static constexpr float kPulseAlpha = 0.6f;
  static constexpr float kHalfPulseTime = 0.4f;

  static void Describe(ClassBuilder<WobbleOverTargetBehaviour>& c);

  bool wobbleRunning = false;
  // Taken at every drag start.
  Vector3 initialScale{1, 1, 1};

  void StartWobble();
  void StopWobble();

  void OnDragStart() override;
  void OnDragged(Vector2) override { StopWobble(); }
  void OnDraggedOverCompatibleTarget(Vector2, Draggable::DropTarget&) override { StartWobble(); }
  void OnDragEndCompatible(Draggable::DropTarget&) override { StopWobble(); }
  void OnDragEndNotCompatible() override { StopWobble(); }
  void OnDragEndedNotOnTarget() override { StopWobble(); }
};

}  // namespace pb
