#pragma once
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

// A reaction that does nothing: it lets scene data make an item pickable
// without any visible response.
class EmptyBehaviour : public DraggedBehaviour {
  PB_COMPONENT(EmptyBehaviour, DraggedBehaviour)
};

}  // namespace pb
