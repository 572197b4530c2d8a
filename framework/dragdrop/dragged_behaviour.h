#pragma once
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pb {

class Renderer;

namespace Draggable {
class DraggableItem;
class DropTarget;
}  // namespace Draggable

// Base of the reactions that scene data puts on a draggable item. The item
// calls them in its object's component order; every hook is empty here.
class DraggedBehaviour : public Component {
  PB_COMPONENT(DraggedBehaviour, Component)
 public:
  DraggedBehaviour() = default;
  DraggedBehaviour(const DraggedBehaviour& other)
      : Component(other), ignoreEndCompatibleForTargets(other.ignoreEndCompatibleForTargets) {}

  // Object names of targets whose right drop a reaction may leave alone.
  std::vector<std::string> ignoreEndCompatibleForTargets;

  // Picked up, and the finger started to move.
  virtual void OnDragStart() {}
  // Carried, not over an accepting enabled target; `position` is the
  // finger's world point.
  virtual void OnDragged(Vector2 /*position*/) {}
  virtual void OnDraggedOverCompatibleTarget(Vector2 /*position*/,
                                             Draggable::DropTarget& /*target*/) {}
  // Dropped on an accepting enabled target; the item is locked already.
  virtual void OnDragEndCompatible(Draggable::DropTarget& /*target*/) {}
  // Never raised by the drag flow (it passes over targets that refuse the
  // item); other code calls it when it hands an item back.
  virtual void OnDragEndNotCompatible() {}
  virtual void OnDragEndedNotOnTarget() {}
  virtual void OnTouch(Vector2 /*position*/) {}
  virtual void OnSwipe(Vector2 /*position*/) {}

  // Exact, case-sensitive.
  bool IsIgnoredEndCompatible(std::string_view name) const;

 protected:
  // Missing scene data (no renderer, no animator...) is told once per
  // reaction and kind; the caller then skips its action.
  void ReportMissing(const std::string& what);
  // The item's first renderer (a sprite, or the mesh a skeleton draws
  // through); reported when missing.
  Renderer* ItemRenderer();

 private:
  std::set<std::string> reported_;
};

// Base of the reactions that scene data puts on a drop target.
class DropTargetBehaviour : public Component {
  PB_COMPONENT(DropTargetBehaviour, Component)
 public:
  DropTargetBehaviour() = default;
  DropTargetBehaviour(const DropTargetBehaviour& other) : Component(other) {}

  // An item was dropped on this target and locked.
  virtual void OnDropped(Draggable::DraggableItem& /*item*/) {}
};

}  // namespace pb
