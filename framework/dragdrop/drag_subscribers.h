#pragma once
#include "engine/core/math.h"

namespace pb {

namespace Draggable {
class DraggableItem;
}

// How a scene manager follows the drag manager. Implementers must be
// components: the manager holds them as weak handles.
class IDragManagerSubscriber {
 public:
  virtual ~IDragManagerSubscriber() = default;
  virtual void OnStartDragging(Draggable::DraggableItem& item) = 0;
  // Part of the interface; the drag manager never raises it.
  virtual void OnDragging(Vector2 position) = 0;
  virtual void OnDraggingItem(Draggable::DraggableItem& item, Vector2 position) = 0;
  virtual void OnStopDragging(Draggable::DraggableItem& item) = 0;
};

// Told when an item lands on a target that accepts it. Implementers must be
// components.
class IDraggableItemSubscriber {
 public:
  virtual ~IDraggableItemSubscriber() = default;
  virtual void DraggableItemWasDroppedOnCorrectSpot(Draggable::DraggableItem& item) = 0;
};

}  // namespace pb
