/*
 * Finds the canvas that sorts a nested one by climbing the parents until a canvas overrides
 * sorting or has none above it, and picks the camera for its touches.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_event_system.h"

namespace pb {

bool Canvas::isRootCanvas() const {
  Transform* p = transform().parent();
  return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::sortingCanvas() {
  for (Canvas* c = this; c;) {
    if (c->overrideSorting || c->isRootCanvas()) return c;
    // The parent can't be null here, as a canvas without one is a root and has already returned.
    c = c->transform().parent()->gameObject()->GetComponentInParent<Canvas>();
  }
  return this;
}

bool Canvas::drawsOnItsOwn() const { return overrideSorting || isRootCanvas(); }

Camera* Canvas::eventCamera() const {
  if (Camera* c = worldCamera.get()) return c;
  return Camera::main(engine());
}

void Canvas::Awake() {
  // Touches reach the UI as soon as there is a canvas to touch.
  engine().Service<UIEventSystem>();
  engine().Service<DrawList>();
}

}  // namespace pb
