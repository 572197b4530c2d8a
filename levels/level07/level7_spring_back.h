#pragma once
#include "levels/common/drag_back.h"

namespace pb {

// Dadizi and the pictures spring back alike when let go: fast, easing out,
// drawn over everything while held.
inline DragBack::Settings Level7SpringBack() {
  return {.speed = 2100,
          .draggedSortingOrder = 70,
          .completionMethod = "MovedToInitialPosition",
          .draggedSortingLayer = "OverAll",
          .ease = Ease::OutQuad,
          .flightName = "returnToStart",
          .stopOnlyFlight = true};
}

}  // namespace pb
