#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

class GameObject;

// A toy monster that changes when an item is dropped on it: its other looks
// are hidden and its own sprite shows.
class MonsterTargetBehaviour : public DropTargetBehaviour {
  PB_COMPONENT(MonsterTargetBehaviour, DropTargetBehaviour)
 public:
  static void Describe(ClassBuilder<MonsterTargetBehaviour>& c);

  std::vector<Ref<GameObject>> hideElements;
  // Shown again (and played) after this monster's tap animation.
  Ref<GameObject> originalMonster;

  // The item plays no part.
  void OnDropped(Draggable::DraggableItem&) override { OnDropped(); }
  void OnDropped();
  void ShowOriginalMonster();
};

}  // namespace pb
