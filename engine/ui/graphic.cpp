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
  Canvas* top = canvas();
  for (Transform* t = &transform(); t; t = t->parent()) {
    for (auto* filter : t->gameObject()->GetComponents<RaycastFilter>()) {
      auto* asComponent = dynamic_cast<Component*>(filter);
      if (asComponent && !asComponent->isActiveAndEnabled()) continue;
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    if (top && t->gameObject() == top->gameObject()) break;
  }
  return true;
}

}  // namespace pb
