/*
 * Fans one carry of an item out to the reactions on its object. Each move and the end look afresh
 * for an accepting target under the probe point, so no target is remembered between calls. That
 * lookup decides which hook the reactions get; a drop on an enabled target also locks the item,
 * and later starts, moves and ends then do nothing until it is unlocked. Taps and swipes reach the
 * reactions without that check.
 */
#include "framework/dragdrop/draggable_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/render/renderer.h"
#include "framework/dragdrop/drop_target.h"
#include "framework/input/touch_hit_test.h"
#include "framework/scene/camera_manager.h"
#include "framework/ui/hinting_arrow.h"

namespace pb::Draggable {

// Rebuilds the list from the object's present components; a reaction added afterwards gets no
// calls until this runs again.
void DraggableItem::CollectBehaviours() {
  collected_ = true;
  behaviours.clear();
  for (auto* b : gameObject()->GetComponents<DraggedBehaviour>()) behaviours.emplace_back(b);
}

void DraggableItem::ForEachReaction(const std::function<void(DraggedBehaviour&)>& call) {
  // An item made this frame may be touched before its Start.
  if (!collected_) CollectBehaviours();
  // A copy: a reaction may add or remove components.
  const auto reactions = behaviours;
  for (const auto& b : reactions)
    if (b) call(*b);
}

void DraggableItem::HideOwnHintArrow() {
  if (auto* arrow = GetComponent<HintingArrow>()) arrow->Hide();
}

// Exact match; an empty list accepts no target.
bool DraggableItem::IsCompatibleType(std::string_view targetName) const {
  return std::find(canBeDroppedOnTypes.begin(), canBeDroppedOnTypes.end(), targetName) !=
         canBeDroppedOnTypes.end();
}

DropTarget* DraggableItem::HasHitDroppable() const {
  // Probes at the item, not the finger. During a drag this is the position left by the previous
  // move, since reactions get the new point only after the lookup.
  const Vector3 probe = transform().position() + colliderOffset;
  for (const Ref<GameObject>& object : ObjectsAt(engine(), probe.xy()))
    for (DropTarget* target : object->GetComponents<DropTarget>())
      if (IsCompatibleType(target->targetName)) return target;
  return nullptr;
}

void DraggableItem::OnDragStart(Vector2 /*worldPosition*/) {
  if (!Carriable()) return;
  HideOwnHintArrow();
  // Stored before the reactions run, as they may move the item.
  startDragPosition = transform().position();
  ForEachReaction([](DraggedBehaviour& b) { b.OnDragStart(); });
}

void DraggableItem::OnDragging(Vector2 worldTouchPosition) {
  if (!Carriable()) return;
  if (DropTarget* target = HasHitDroppable(); target && target->IsEnabled()) {
    ForEachReaction(
        [&](DraggedBehaviour& b) { b.OnDraggedOverCompatibleTarget(worldTouchPosition, *target); });
    return;
  }
  ForEachReaction([&](DraggedBehaviour& b) { b.OnDragged(worldTouchPosition); });
  if (!isFollowableByCamera) return;
  // Measured along x only, either way, after the reactions had their turn: from a start at 10, x =
  // 25 is still within the limit and x = 26 lets the camera follow.
  if (std::fabs(transform().position().x - startDragPosition.x) <= kCameraFollowDistance) return;
  if (CameraManager* camera = CameraManager::Instance()) {
    camera->FollowObject(transform(), worldTouchPosition);
  } else {
    if (engine().OncePerScene("draggable item: the scene has no camera manager to follow it."))
      Log::Warning("draggable item: the scene has no camera manager to follow it.");
  }
}

void DraggableItem::OnDragEnded(Vector2 /*worldPosition*/) {
  if (!Carriable()) return;
  DropTarget* found = HasHitDroppable();
  // A disabled accepting target hides any other one below it.
  if (!found || !found->IsEnabled()) {
    ForEachReaction([](DraggedBehaviour& b) { b.OnDragEndedNotOnTarget(); });
    return;
  }
  DropTarget* target = found;
  HideOwnHintArrow();
  // Locked before anyone is told, so target, reactions and delegate are called with the lock set,
  // and one that unlocks the item is not overruled here.
  isLocked_ = true;
  target->OnDroppedOver(*this);
  ForEachReaction([&](DraggedBehaviour& b) { b.OnDragEndCompatible(*target); });
  if (eventsDelegate) eventsDelegate->DraggableItemWasDroppedOnCorrectSpot(*this);
}

void DraggableItem::OnDragInterrupted() {
  if (!Carriable()) return;
  ForEachReaction([](DraggedBehaviour& b) { b.OnDragEndedNotOnTarget(); });
}

void DraggableItem::OnTouch(Vector2 worldPosition) {
  ForEachReaction([&](DraggedBehaviour& b) { b.OnTouch(worldPosition); });
}

void DraggableItem::OnSwipe(Vector2 worldPosition) {
  ForEachReaction([&](DraggedBehaviour& b) { b.OnSwipe(worldPosition); });
}

}  // namespace pb::Draggable
