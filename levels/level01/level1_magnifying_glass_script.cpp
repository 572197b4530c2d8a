/*
 * Passes the glass's drag events and trigger overlaps on to collisionDelegate, which decides what
 * they mean, and lets the touch priority, sorting order and sorting layer be changed for a while.
 * Awake records the renderer's order and layer, and the Restore methods later feed those values
 * back through the Change methods. A sorting change made before Awake would therefore become the
 * value that is restored.
 */
#include "levels/level01/level1_magnifying_glass_script.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"

namespace pb {

void Level1MagnifyingGlassScript::Awake() {
  _dragGR.Take(*this, _originalTouchPriority);
  if (Renderer* r = renderer()) {
    _originalSortingOrder = r->sortingOrder;
    _originalSortingLayerName = r->sortingLayerName;
  }
}

// Paired with OnDisable, so the drag subscription follows the enabled state of the component.
void Level1MagnifyingGlassScript::OnEnable() { _dragGR.Subscribe(); }

void Level1MagnifyingGlassScript::OnDisable() { _dragGR.Unsubscribe(); }

Renderer* Level1MagnifyingGlassScript::renderer() const { return GetComponent<Renderer>(); }

void Level1MagnifyingGlassScript::DraggedObjectWasTouched(DragGestureRecognizer&, GameObject&) {
  if (collisionDelegate) collisionDelegate->OnStartDragging(*gameObject());
}

// Begin and move are both reported as OnDraggingItem, so the first call already carries the
// starting finger position.
void Level1MagnifyingGlassScript::DragBegan(DragGestureRecognizer& recognizer, GameObject&) {
  if (collisionDelegate)
    collisionDelegate->OnDraggingItem(*gameObject(), recognizer.touchPointWorldPosition().xy());
}

void Level1MagnifyingGlassScript::DragMoved(DragGestureRecognizer& recognizer, GameObject&) {
  if (collisionDelegate)
    collisionDelegate->OnDraggingItem(*gameObject(), recognizer.touchPointWorldPosition().xy());
}

void Level1MagnifyingGlassScript::DragEnded(DragGestureRecognizer&, GameObject&) {
  if (collisionDelegate) collisionDelegate->OnStopDragging(*gameObject());
}

void Level1MagnifyingGlassScript::OnTriggerEnter2D(Collider2D* other) {
  // Both pointers are dereferenced below, so either one being null drops the event.
  if (!other || !collisionDelegate) return;
  collisionDelegate->MagGlassStartedOverlappingTarget(*other->gameObject());
}

void Level1MagnifyingGlassScript::OnTriggerExit2D(Collider2D* other) {
  // A null collider is an object already destroyed: there is nothing left to tell.
  if (!other || !collisionDelegate) return;
  collisionDelegate->MagGlassEndedOverlappingTarget(*other->gameObject());
}

// Restoring a priority that is already in place, such as 50 over 50, leaves the recognizer
// untouched.
void Level1MagnifyingGlassScript::ChangeTouchPriority(int newTouchPriority) {
  if (newTouchPriority != _dragGR.priority()) _dragGR.ChangePriority(newTouchPriority);
}

void Level1MagnifyingGlassScript::ChangeSortingOrder(int n) {
  if (Renderer* r = renderer(); r && r->sortingOrder != n) r->sortingOrder = n;
}

void Level1MagnifyingGlassScript::ChangeSortingLayer(const std::string& name) {
  if (Renderer* r = renderer(); r && r->sortingLayerName != name) r->sortingLayerName = name;
}

}  // namespace pb
