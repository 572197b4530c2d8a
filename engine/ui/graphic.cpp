/*
 * Ties a UI element to its rect, its renderer's tint and its sorting canvas, and tests touches
 * against it. Awake adds whichever of the two components is absent, while opacity and drawColor
 * only look for the renderer and do without it. Raycast makes the cheap checks first, then climbs
 * the parents asking their filters.
 */
#include "engine/ui/graphic.h"

namespace pb {

void Graphic::Awake() {
  rectTransform();
  canvasRenderer();
}

RectTransform* Graphic::rectTransform() {
  if (auto* r = GetComponent<RectTransform>()) return r;
  return gameObject()->AddComponent<RectTransform>();
}

CanvasRenderer* Graphic::canvasRenderer() {
  if (auto* r = GetComponent<CanvasRenderer>()) return r;
  return gameObject()->AddComponent<CanvasRenderer>();
}

float Graphic::opacity() const {
  auto* r = GetComponent<CanvasRenderer>();
  return r ? r->GetAlpha() : 1.0f;
}

void Graphic::SetOpacity(float opacity) { canvasRenderer()->SetAlpha(opacity); }

Color Graphic::drawColor() const {
  auto* r = GetComponent<CanvasRenderer>();
  return r ? color_ * r->GetColor() : color_;
}

Canvas* Graphic::canvas() const {
  auto* c = gameObject()->GetComponentInParent<Canvas>();
  return c ? c->sortingCanvas() : nullptr;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) {
  if (!raycastTarget || !isActiveAndEnabled()) return false;
  if (!eventCamera) return false;
  Vector3 world = eventCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
  auto* rect = GetComponent<RectTransform>();
  if (!rect || !rect->ContainsWorldPoint(world)) return false;
  // The sorting canvas, so the climb passes through a nested canvas that doesn't override sorting;
  // with no canvas it runs to the topmost parent.
  Canvas* top = canvas();
  for (Transform* t = &transform(); t; t = t->parent()) {
    // Walked in place, no list made: by index, over those there when the
    // walk began, in case a filter adds one. A destroyed filter is not enabled.
    const auto& components = t->gameObject()->components();
    for (size_t i = 0, n = components.size(); i < n; ++i) {
      Component* c = components[i].get();
      auto* filter = dynamic_cast<RaycastFilter*>(c);
      if (!filter || !c->isActiveAndEnabled()) continue;
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    // Tested after the filters, so those on the canvas object itself still count.
    if (top && t->gameObject() == top->gameObject()) break;
  }
  return true;
}

}  // namespace pb
