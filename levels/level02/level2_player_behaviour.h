#pragma once
#include "engine/core/bounds.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

class GameObject;

// The music player: carried with a tall collider, it goes into a drawer
// (shown going in, then the drawer picture) or to Lubka, who listens to it.
class PlayerBehaviour : public DraggedBehaviour {
  PB_COMPONENT(PlayerBehaviour, DraggedBehaviour)
 public:
  static constexpr float kDrawerTime = 3;
  static constexpr const char* kLubkaTargetName = "Liubka";
  static void Describe(ClassBuilder<PlayerBehaviour>& c);

  Ref<GameObject> otherDrawer;
  Ref<Draggable::DropTarget> playerForDrawer;
  Bounds _initialBounds;
  Bounds _carryingBounds{{85, 75, 0}, {245, 755, 0}};

  void OnDragStart() override;
  void OnDragged(Vector2) override {}
  void OnDraggedOverCompatibleTarget(Vector2, Draggable::DropTarget&) override {}
  void OnDragEndCompatible(Draggable::DropTarget& target) override;
  void OnDragEndNotCompatible() override { SetCollider(_initialBounds); }
  void OnDragEndedNotOnTarget() override { SetCollider(_initialBounds); }
  Routine ShowOtherDrawer();

 protected:
  void Awake() override;

 private:
  void SetCollider(const Bounds& bounds);
};

}  // namespace pb
