/*
 * Follows one touch from press to release as either an item carry or a camera pan, chosen when the
 * touch begins. An item touch stays a tap until it travels beyond touchDistance; after that, moves
 * start and continue the drag, telling the item first and then the subscribers. Disabling the
 * manager or its component ends a started carry early through the same stop notification.
 */
#include "framework/dragdrop/drag_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/dragdrop/draggable_item.h"
#include "framework/input/touch_dispatcher.h"
#include "framework/input/touch_hit_test.h"
#include "framework/scene/camera_manager.h"

namespace pb {
namespace {

// Objects are destroyed at the end of the frame, so the item and the
// subscribers told here stay alive through the calls.
template <class F>
void TellSubscribers(const std::vector<Ref<IDragManagerSubscriber>>& list, F&& tell) {
  // A copy: a subscriber may add another while being told.
  const auto subscribers = list;
  for (const auto& s : subscribers)
    if (s) tell(*s);
}

}  // namespace

void DragManager::Awake() { Publish(this); }

void DragManager::OnEnable() { TouchDispatcher::Subscribe(this, kTouchPriority); }

void DragManager::OnDisable() {
  // The dispatcher drops the finger untold, so the carry ends here.
  AbandonCarry();
  TouchDispatcher::Unsubscribe(this);
}

void DragManager::SetIsEnabled(bool enabled) {
  if (isEnabled_ && !enabled) AbandonCarry();
  isEnabled_ = enabled;
}

void DragManager::ForgetTouch() {
  draggingStarted = false;
  currentDragItem.Reset();
  _pressFailed = false;
  state = DragState::STATE_NONE;
}

void DragManager::AbandonCarry() {
  Draggable::DraggableItem* item = currentDragItem.get();
  // Worked out before ForgetTouch, which clears all three values it rests on.
  const bool carrying = state == DragState::STATE_ITEM && draggingStarted && item;
  // Cleared before anyone is told, so a callback that disables the manager finds no carry left and
  // cannot end it twice.
  ForgetTouch();
  if (!carrying) return;
  item->OnDragInterrupted();
  TellSubscribers(dragSubscribers, [&](IDragManagerSubscriber& s) { s.OnStopDragging(*item); });
}

// Returns the first item in list order that is unlocked, active, carries a pickable tag and has a
// collider under the point.
Draggable::DraggableItem* DragManager::PickItem(Vector2 worldPoint) const {
  for (const auto& ref : items) {
    Draggable::DraggableItem* item = ref.get();
    if (!item || item->IsLocked()) continue;
    GameObject* object = item->gameObject();
    // A hidden item cannot be grabbed.
    if (!object->activeInHierarchy()) continue;
    if (std::find(dragItemTags.begin(), dragItemTags.end(), object->tag) == dragItemTags.end())
      continue;
    if (FirstColliderAt(*object, worldPoint, false)) return item;
  }
  return nullptr;
}

bool DragManager::TouchBegan(const GloamTouch& touch) {
  if (!isEnabled_) return false;
  // Nothing of an earlier touch carries over, whatever ended it.
  ForgetTouch();
  if (auto* item = PickItem(TouchWorldPoint(engine(), touch))) {
    state = DragState::STATE_ITEM;
    currentDragItem = item;
  } else {
    state = DragState::STATE_CAMERA;
    oldMousePosition = touch.virtualScreenPosition;
  }
  // Kept in screen pixels, the unit of touchDistance, while panning compares virtual screen
  // positions.
  touchStartPosition = touch.position;
  return true;
}

void DragManager::TouchMoved(const GloamTouch& touch) {
  if (!isEnabled_) return;
  if (state == DragState::STATE_CAMERA) PanCamera(touch);
  if (state == DragState::STATE_ITEM) MoveItem(touch);
}

void DragManager::PanCamera(const GloamTouch& touch) {
  const Vector2 p = touch.virtualScreenPosition;
  if (CameraManager* camera = CameraManager::Instance()) {
    // The camera moves against the finger, horizontally only: 10 units to the right at friction
    // 0.3 offsets it by -3.
    camera->OffsetX(-(p.x - oldMousePosition.x) * draggingFriction);
  } else {
    if (engine().OncePerScene("drag manager: the scene has no camera manager to pan."))
      Log::Warning("drag manager: the scene has no camera manager to pan.");
  }
  // Updated on every move, with or without a camera, so each pan covers only the latest step.
  oldMousePosition = p;
}

void DragManager::MoveItem(const GloamTouch& touch) {
  if (!_pressFailed) {
    // The move that crosses the limit only marks the touch as no longer a tap. The next move
    // starts the drag, and those after it report dragging. Once set, the mark stays even if the
    // finger returns to its start.
    if (Vector2::Distance(touch.position, touchStartPosition) > touchDistance) _pressFailed = true;
    return;
  }
  Draggable::DraggableItem* item = currentDragItem.get();
  // The reference can have emptied since the press if the item was destroyed.
  if (!item) return;
  const Vector2 world = TouchWorldPoint(engine(), touch);
  if (!draggingStarted) {
    item->OnDragStart(world);
    TellSubscribers(dragSubscribers, [&](IDragManagerSubscriber& s) { s.OnStartDragging(*item); });
    draggingStarted = true;
    return;
  }
  item->OnDragging(world);
  TellSubscribers(dragSubscribers,
                  [&](IDragManagerSubscriber& s) { s.OnDraggingItem(*item, world); });
}

void DragManager::TouchEnded(const GloamTouch& touch) {
  if (!isEnabled_) return;
  Draggable::DraggableItem* item = currentDragItem.get();
  if (state == DragState::STATE_ITEM && item) {
    const Vector2 world = TouchWorldPoint(engine(), touch);
    if (_pressFailed && draggingStarted) {
      // Cleared before the callbacks, so disabling the manager from one of them does not announce
      // a second stop.
      draggingStarted = false;
      item->OnDragEnded(world);
      TellSubscribers(dragSubscribers, [&](IDragManagerSubscriber& s) { s.OnStopDragging(*item); });
      currentDragItem.Reset();
    } else if (!_pressFailed) {
      // A tap; on an item resting on its target it counts as a right drop.
      if (Vector2::Distance(touchStartPosition, touch.position) <= touchDistance)
        item->OnTouch(world);
      // A tap also ends with OnDragEnded, though no OnDragStart came before it and subscribers
      // hear nothing.
      item->OnDragEnded(world);
    }
  }
  state = DragState::STATE_NONE;
}

}  // namespace pb
