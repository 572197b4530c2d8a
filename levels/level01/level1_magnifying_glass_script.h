#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/trigger_listener.h"
#include "framework/input/drag_gesture_recognizer.h"
#include "levels/common/actor_touch.h"
#include "levels/level01/level1_interfaces.h"

namespace pb {

class BoxCollider2D;
class GameObject;
class Renderer;

// The magnifying glass: its drag recognizer moves it; every drag event and
// every overlap of its trigger colliders goes to the manager, which decides
// what they mean.
class Level1MagnifyingGlassScript : public Component,
                                    public IDragSubscriber,
                                    public TriggerListener {
  PB_COMPONENT(Level1MagnifyingGlassScript, Component)
 public:
  // Scene data: the code does not read the first; the manager switches the
  // second between trigger and solid.
  Ref<BoxCollider2D> glassCollider;
  Ref<BoxCollider2D> bodyCollider;
  // Set by the manager when the scene starts; events are dropped without it.
  Ref<ILevel1MagGlassSubscriber> collisionDelegate;
  // Set by the manager to Lubka; the glass does not read it.
  Ref<GameObject> objectToCheckForCollisionAgainst;
  int _originalTouchPriority = 50;

  int currentTouchPriority() const { return _dragGR.priority(); }

  // IDragSubscriber
  void DraggedObjectWasTouched(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragBegan(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragMoved(DragGestureRecognizer& recognizer, GameObject& target) override;
  void DragEnded(DragGestureRecognizer& recognizer, GameObject& target) override;

  // TriggerListener
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;

  void ChangeTouchPriority(int newTouchPriority);
  void RestoreOriginalTouchPriority() { ChangeTouchPriority(_originalTouchPriority); }
  void ChangeSortingOrder(int n);
  void ChangeSortingLayer(const std::string& name);
  void RestoreOriginalSortingOrder() { ChangeSortingOrder(_originalSortingOrder); }
  void RestoreOriginalSortingLayer() { ChangeSortingLayer(_originalSortingLayerName); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Renderer* renderer() const;

  ActorTouch<DragGestureRecognizer> _dragGR;
  std::string _originalSortingLayerName;
  int _originalSortingOrder = 0;
};

}  // namespace pb
