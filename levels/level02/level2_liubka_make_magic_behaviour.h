#pragma once
#include "engine/core/ref.h"
#include "framework/dragdrop/dragged_behaviour.h"
#include "levels/level02/level2_interfaces.h"

namespace pb {

// On a room item: while it is carried, Lubka on her bed raises the wand with
// sparkles; however the carry ends, she lowers it.
class LiubkaMakeMagicBehaviour : public DraggedBehaviour {
  PB_COMPONENT(LiubkaMakeMagicBehaviour, DraggedBehaviour)
 public:
  // Set by the scene builder.
  Ref<ILevel2LiubkaMagicSubscriber> level2Manager;

  void OnDragStart() override;
  void OnDragEndCompatible(Draggable::DropTarget&) override { IdleStick(); }
  void OnDragEndNotCompatible() override { IdleStick(); }
  void OnDragEndedNotOnTarget() override { IdleStick(); }

 private:
  void IdleStick();
};

}  // namespace pb
