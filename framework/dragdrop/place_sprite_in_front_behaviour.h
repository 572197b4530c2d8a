#pragma once
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

// Comes to the front while carried; only a right drop gives the order back.
class PlaceSpriteInFrontBehaviour : public DraggedBehaviour {
  PB_COMPONENT(PlaceSpriteInFrontBehaviour, DraggedBehaviour)
 public:
  static constexpr int kFrontSortOrder = 99;

  // Holds a sorting order, whatever the name says.
  int initialSortingLayerID = 0;

  void OnDragStart() override;
  void OnDragEndCompatible(Draggable::DropTarget& target) override;
};

}  // namespace pb
