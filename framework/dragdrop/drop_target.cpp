#include "framework/dragdrop/drop_target.h"

#include "engine/core/game_object.h"

namespace pb::Draggable {

void DropTarget::Describe(ClassBuilder<DropTarget>& c) {
  c.method("EnableTarget", &DropTarget::EnableTarget)
      .method("DisableTarget", &DropTarget::DisableTarget);
}

void DropTarget::CollectBehaviours() {
  collected_ = true;
  behaviours.clear();
  for (auto* b : gameObject()->GetComponents<DropTargetBehaviour>()) behaviours.emplace_back(b);
}

void DropTarget::OnDroppedOver(DraggableItem& item) {
  // A drop can come before Start when the target was made this frame.
  if (!collected_) CollectBehaviours();
  // A copy: a reaction may add or remove components.
  const auto reactions = behaviours;
  for (const auto& b : reactions)
    if (b) b->OnDropped(item);
}

}  // namespace pb::Draggable
