#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb::Draggable {

class DraggableItem;

// A named place items are dropped on; its object needs a 2D collider.
// Several targets may share one name.
class DropTarget : public Component {
  PB_COMPONENT(DropTarget, Component)
 public:
  DropTarget() = default;
  DropTarget(const DropTarget& other)
      : Component(other), targetName(other.targetName), isEnabled_(other.isEnabled_) {}

  static void Describe(ClassBuilder<DropTarget>& c);

  // What items list in `canBeDroppedOnTypes`.
  std::string targetName;
  // The target's reactions, in component order; collected when it starts.
  std::vector<Ref<DropTargetBehaviour>> behaviours;

  bool IsEnabled() const { return isEnabled_; }
  void EnableTarget() { isEnabled_ = true; }
  void DisableTarget() { isEnabled_ = false; }

  // Tells each reaction, in order, that the item was dropped here.
  void OnDroppedOver(DraggableItem& item);

  void CollectBehaviours();

 protected:
  void Start() override { CollectBehaviours(); }

 private:
  bool isEnabled_ = true;
  bool collected_ = false;
};

}  // namespace pb::Draggable
