#pragma once
#include <string>

#include "engine/core/math.h"
#include "framework/dragdrop/dragged_behaviour.h"

namespace pb {

// The item follows the finger in front of everything and flies home when it
// is not dropped right.
class MoveAroundBehaviour : public DraggedBehaviour {
  PB_COMPONENT(MoveAroundBehaviour, DraggedBehaviour)
 public:
  static constexpr int kCarriedSortOrder = 99;
  static constexpr const char* kCarriedSortingLayer = "OverAll";
  static constexpr float kReturnTime = 0.5f;
  // The flight home, stopped when the item is picked up again.
  static constexpr const char* kReturnTweenName = "MoveToInitial";

  static void Describe(ClassBuilder<MoveAroundBehaviour>& c);

  Vector2 pivotOffset;
  bool returnToStartPosition = true;
  float scale = 1;
  float returnToOrderDelay = 0;

  Vector3 initialPosition;
  bool initialPositionIsSet = false;
  std::string _initialSortingLayerName;
  int initialSortOrder = 0;
  float initialScale = 1;

  void OnDragStart() override;
  void OnDragged(Vector2 position) override { Follow(position); }
  void OnDraggedOverCompatibleTarget(Vector2 position, Draggable::DropTarget&) override {
    Follow(position);
  }
  void OnDragEndCompatible(Draggable::DropTarget& target) override;
  void OnDragEndNotCompatible() override { ReturnHome(); }
  void OnDragEndedNotOnTarget() override { ReturnHome(); }

  void MoveToInitial();
  void ReturnToInitialSortOrder();
  Routine ReturnToInitialSortOrderIE();

 protected:
  void Awake() override { TakeInitialValues(); }

 private:
  void TakeInitialValues();
  void Follow(Vector2 position);
  void ReturnHome() {
    if (returnToStartPosition) MoveToInitial();
  }
};

}  // namespace pb
