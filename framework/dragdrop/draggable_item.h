#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/dragdrop/drag_subscribers.h"
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb::Draggable {

class DropTarget;

// An item the drag manager can pick: its object needs a 2D collider and one
// of the manager's drag tags. It fans the manager's events out to the
// reactions on its object.
class DraggableItem : public Component {
  PB_COMPONENT(DraggableItem, Component)
 public:
  // Beyond this much travel from the drag start the camera may follow.
  static constexpr float kCameraFollowDistance = 15;

  DraggableItem() = default;
  DraggableItem(const DraggableItem& other)
      : Component(other),
        canBeDroppedOnTypes(other.canBeDroppedOnTypes),
        colliderOffset(other.colliderOffset),
        isDraggable(other.isDraggable),
        isFollowableByCamera(other.isFollowableByCamera),
        hintingArrowCircleWidth(other.hintingArrowCircleWidth),
        eventsDelegate(other.eventsDelegate),
        startDragPosition(other.startDragPosition),
        isLocked_(other.isLocked_) {}

  // The `targetName`s this item may be dropped on.
  std::vector<std::string> canBeDroppedOnTypes;
  // Added to the item's position to give the point probed for targets.
  Vector3 colliderOffset;
  // False: drag start, drag and drop are ignored; taps still reach reactions.
  bool isDraggable = true;
  bool isFollowableByCamera = true;
  float hintingArrowCircleWidth = 200;
  Ref<IDraggableItemSubscriber> eventsDelegate;
  // The reactions on the item's object, in component order; collected when
  // the item starts.
  std::vector<Ref<DraggedBehaviour>> behaviours;
  Vector3 startDragPosition;

  // A locked item is never picked and ignores drag start, drag and drop.
  bool IsLocked() const { return isLocked_; }
  void SetIsLocked(bool locked) { isLocked_ = locked; }

  void OnDragStart(Vector2 worldPosition);
  void OnDragging(Vector2 worldTouchPosition);
  void OnDragEnded(Vector2 worldPosition);
  // The carry was cut short (the drag manager was switched off): ends as a
  // drop off any target.
  void OnDragInterrupted();
  void OnTouch(Vector2 worldPosition);
  void OnSwipe(Vector2 worldPosition);

  // The first target under the probe point that accepts this item, enabled
  // or not; null when none does.
  DropTarget* HasHitDroppable() const;
  bool IsCompatibleType(std::string_view targetName) const;

  void CollectBehaviours();

 protected:
  void Start() override { CollectBehaviours(); }

 private:
  bool Carriable() const { return isDraggable && !isLocked_; }
  void HideOwnHintArrow();
  void ForEachReaction(const std::function<void(DraggedBehaviour&)>& call);

  bool isLocked_ = false;
  bool collected_ = false;
};

}  // namespace pb::Draggable
