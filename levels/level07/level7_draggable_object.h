/*
 * Declares a component that owns a drag recognizer, tests itself against one target collider and
 * reports every release to a delegate. Home position, scale and sorting order are captured in
 * Awake, so the object must already stand where it belongs by then. Enabling the component governs
 * the subscription, while EnableTouches and DisableTouches only flip a flag on the recognizer.
 */
#pragma once
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/input/drag_gesture_recognizer.h"
#include "levels/common/actor_touch.h"
#include "levels/level07/level7_interfaces.h"

namespace pb {

class Collider2D;
class Renderer;
class SpriteRenderer;

// A symbol, or the key: dragged onto the collider where it belongs it fades
// out for good; let go anywhere else it shrinks back and flies home. Over
// its target it wobbles.
class Level7DraggableObject : public Component, public IDragSubscriber {
  PB_COMPONENT(Level7DraggableObject, Component)
 public:
  static constexpr int kTouchPriority = 20;
  static constexpr int kRaisedOrderStep = 2;
  // Shared by the shrink and the flight home, so both end together.
  static constexpr float kSettleSeconds = 0.25f;
  static constexpr float kWobbleSeconds = 0.4f;
  static constexpr float kWobbleScale = 1.1f;
  static constexpr float kWobbleOpacity = 0.6f;
  static constexpr float kTouchVolume = 0.6f;
  static constexpr const char* kScaleTween = "scale";
  // Also names the fade that restores opacity after a wobble, so stopping by this name ends that
  // too.
  static constexpr const char* kWobbleTween = "Wobble";

  static void Describe(ClassBuilder<Level7DraggableObject>& c);

  Level7DraggableObject() = default;
  Level7DraggableObject(const Level7DraggableObject&) = default;

  // ---- Scene data ----
  Ref<ILevel7DraggableObjectSubscriber> eventsDelegate;
  // May be left empty or switched off; every drop then sends the object home.
  Ref<Collider2D> targetCollider;

  void EnableTouches();
  void DisableTouches();
  // Reached by name when the flight home ends.
  void ReorderToBack();

  bool isOverTarget() const { return _isOverTarget; }
  bool isWobbling() const { return _wobbleRunning; }
  Vector3 originalPosition() const { return _originalPosition; }
  DragGestureRecognizer* recognizer() const { return _dragGR.get(); }

  void DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragBegan(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragMoved(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragEnded(DragGestureRecognizer& recognizer, GameObject& target) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void TakeRecognizer();
  bool OverlapsTarget() const;
  void StartWobble();
  void StopWobble();
  void SettleOnTarget();
  void GoBack();
  Renderer* SortedRenderer() const;

  ActorTouch<DragGestureRecognizer> _dragGR;
  Ref<SpriteRenderer> _sprite;
  int _sortingOrder = 0;
  int _sortingOrderWhenDragged = kRaisedOrderStep;
  Vector3 _originalPosition;
  Vector3 _initialScale{1, 1, 1};
  // Kept apart from _initialScale because a wobble starts while the object is enlarged by the
  // drag.
  Vector3 _wobbleStartScale{1, 1, 1};
  // True from StartWobble to StopWobble, which does nothing when it is false.
  bool _wobbleRunning = false;
  bool _isOverTarget = false;
};

}  // namespace pb
