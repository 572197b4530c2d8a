#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/dragdrop/drag_subscribers.h"
#include "framework/input/touch_subscriber.h"

namespace pb {

namespace Draggable {
class DraggableItem;
}

// What the current touch does.
enum class DragState : int { STATE_NONE = 0, STATE_CAMERA = 1, STATE_ITEM = 2 };

// The scene's drag and drop: turns one tracked finger into pick, drag, tap
// and drop events on an item, or pans the camera on empty space. While
// enabled it takes every touch that reaches it.
class DragManager : public Component, public ITouchSubscriber, public Singleton<DragManager> {
  PB_COMPONENT(DragManager, Component)
 public:
  static constexpr int kTouchPriority = 60;

  DragManager() = default;
  DragManager(const DragManager& other)
      : Component(other),
        draggingFriction(other.draggingFriction),
        items(other.items),
        touchDistance(other.touchDistance) {}

  // Object tags that make an item's collider pickable.
  static inline std::vector<std::string> dragItemTags{"Draggable", "DraggableCharacters"};

  // Share of the finger's travel that pans the camera.
  float draggingFriction = 0.3f;
  // Every pickable item; among overlapping ones the earlier wins.
  std::vector<Ref<Draggable::DraggableItem>> items;
  // Told in the order they were added.
  std::vector<Ref<IDragManagerSubscriber>> dragSubscribers;
  // Screen pixels.
  Vector2 touchStartPosition;
  // Virtual screen units.
  Vector2 oldMousePosition{-1, -1};
  // Travel in pixels beyond which a touch is no longer a tap.
  float touchDistance = 10;
  bool draggingStarted = false;
  Ref<Draggable::DraggableItem> currentDragItem;
  DragState state = DragState::STATE_NONE;

  // Off when created; while off every touch is declined and every later
  // touch event ignored. Switching it off mid-carry ends the carry as a drop
  // off any target.
  bool IsEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool enabled);

  // Appends; no removal and no duplicate check.
  void AddSubscriber(IDragManagerSubscriber* subscriber) {
    dragSubscribers.emplace_back(subscriber);
  }

  bool TouchBegan(const GloamTouch& touch) override;
  void TouchMoved(const GloamTouch& touch) override;
  void TouchEnded(const GloamTouch& touch) override;
  void TouchCancelled(const GloamTouch& touch) override { TouchEnded(touch); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { state = DragState::STATE_NONE; }

 private:
  Draggable::DraggableItem* PickItem(Vector2 worldPoint) const;
  void PanCamera(const GloamTouch& touch);
  void MoveItem(const GloamTouch& touch);
  // Ends a started carry as a drop off any target and forgets the touch.
  void AbandonCarry();
  void ForgetTouch();

  bool isEnabled_ = false;
  bool _pressFailed = false;
};

}  // namespace pb
