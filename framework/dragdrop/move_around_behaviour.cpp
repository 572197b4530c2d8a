/*
 * Carries the item with the finger and brings it back. A pick up stops whatever is left of the
 * last return, raises the sorting and applies the carry scale; moves then set the position
 * directly. A miss flies the item to the stored position, and the end of that flight starts the
 * routine that restores the sorting. An accepted drop starts the same routine without a flight.
 */
#include "framework/dragdrop/move_around_behaviour.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "framework/dragdrop/drop_target.h"

namespace pb {

void MoveAroundBehaviour::Describe(ClassBuilder<MoveAroundBehaviour>& c) {
  c.method("MoveToInitial", &MoveAroundBehaviour::MoveToInitial)
      .method("ReturnToInitialSortOrder", &MoveAroundBehaviour::ReturnToInitialSortOrder)
      .routine("ReturnToInitialSortOrderIE", &MoveAroundBehaviour::ReturnToInitialSortOrderIE);
}

void MoveAroundBehaviour::TakeInitialValues() {
  // Only x is read and later used for all three axes, so an item scaled (2, 3, 1) is carried and
  // sent home as a uniform 2 when `scale` is 1.
  initialScale = transform().localScale().x;
  if (Renderer* renderer = ItemRenderer()) {
    _initialSortingLayerName = renderer->sortingLayerName;
    initialSortOrder = renderer->sortingOrder;
  }
  initialPosition = transform().position();
}

void MoveAroundBehaviour::OnDragStart() {
  // Picked up again while flying home or waiting to go back behind: neither
  // may move it or reset its sorting while it is carried.
  tween::StopByName(gameObject(), kReturnTweenName);
  StopRoutine("ReturnToInitialSortOrderIE");
  // Awake took these values already; the first pick up takes them again in case the item was
  // changed since, and later ones keep them. This must come before the sorting is raised, or the
  // carried values would be stored as the initial ones.
  if (!initialPositionIsSet) {
    TakeInitialValues();
    initialPositionIsSet = true;
  }
  if (Renderer* renderer = ItemRenderer()) {
    renderer->sortingOrder = kCarriedSortOrder;
    renderer->sortingLayerName = kCarriedSortingLayer;
  }
  const float s = initialScale * scale;
  transform().SetLocalScale({s, s, s});
}

void MoveAroundBehaviour::Follow(Vector2 position) {
  const Vector2 p = position + pivotOffset;
  transform().SetPosition({p.x, p.y, 0});
}

void MoveAroundBehaviour::OnDragEndCompatible(Draggable::DropTarget& target) {
  // For an ignored target the item keeps its carried layer and order.
  if (IsIgnoredEndCompatible(target.gameObject()->name)) return;
  StartRoutine("ReturnToInitialSortOrderIE");
}

void MoveAroundBehaviour::MoveToInitial() {
  transform().SetLocalScale({initialScale, initialScale, initialScale});
  if (Renderer* renderer = ItemRenderer()) renderer->sortingOrder = kCarriedSortOrder;
  tween::StopByName(gameObject(), kReturnTweenName);
  // The completion call goes by name, so that method must stay registered in Describe. Until it
  // runs, the item flies in front.
  tween::moveTo(gameObject(), initialPosition)
      .name(kReturnTweenName)
      .world()
      .time(kReturnTime)
      .ease(Ease::InQuad)
      .onComplete("ReturnToInitialSortOrder")
      .start();
}

void MoveAroundBehaviour::ReturnToInitialSortOrder() { StartRoutine("ReturnToInitialSortOrderIE"); }

Routine MoveAroundBehaviour::ReturnToInitialSortOrderIE() {
  if (returnToOrderDelay > 0) co_await wait(returnToOrderDelay);
  if (Renderer* renderer = ItemRenderer()) {
    renderer->sortingLayerName = _initialSortingLayerName;
    renderer->sortingOrder = initialSortOrder;
  }
}

}  // namespace pb
