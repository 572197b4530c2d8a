/*
 * Both sizes are worked out from the scale read in Awake, not from the current one, so repeated
 * pick ups do not add up: 2 becomes 2.4 at each start and 2 again at each end. A scale set by
 * other code in between is overwritten.
 */
#pragma once
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

// Grows by a fifth while carried.
class ScaleUpDownBehaviour : public DraggedBehaviour {
  PB_COMPONENT(ScaleUpDownBehaviour, DraggedBehaviour)
 public:
  static constexpr float kCarriedFactor = 1.2f;

  // Taken once, when created.
  Vector3 initialScale{1, 1, 1};

  void OnDragStart() override { transform().SetLocalScale(initialScale * kCarriedFactor); }
  void OnDragEndCompatible(Draggable::DropTarget&) override { Restore(); }
  void OnDragEndNotCompatible() override { Restore(); }
  void OnDragEndedNotOnTarget() override { Restore(); }

 protected:
  void Awake() override { initialScale = transform().localScale(); }

 private:
  void Restore() { transform().SetLocalScale(initialScale); }
};

}  // namespace pb
