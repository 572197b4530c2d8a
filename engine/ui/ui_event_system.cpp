#include "engine/ui/ui_event_system.h"

#include "engine/render/draw_list.h"
#include "engine/ui/input_field.h"

namespace pb {

std::vector<Graphic*> UIEventSystem::RaycastAll(Vector2 screenPoint) const {
  std::vector<Graphic*> hits;  // bottom first, reversed at the end
  for (Drawable* d : engine_.Service<DrawList>().Collect()) {
    auto* canvas = dynamic_cast<Canvas*>(d);
    if (!canvas) continue;
    Camera* camera = canvas->eventCamera();
    for (Graphic* g : canvas->gameObject()->GetComponentsInChildren<Graphic>()) {
      if (g->canvas() != canvas) continue;  // drawn by a nested sorting canvas
      if (g->Raycast(screenPoint, camera)) hits.push_back(g);
    }
  }
  return {hits.rbegin(), hits.rend()};
}

Graphic* UIEventSystem::RaycastTop(Vector2 screenPoint) const {
  auto hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

PointerHandler* UIEventSystem::HandlerFor(Graphic& graphic) {
  for (Transform* t = &graphic.transform(); t; t = t->parent()) {
    for (auto* h : t->gameObject()->GetComponents<PointerHandler>()) {
      auto* c = dynamic_cast<Component*>(h);
      if (c && c->isActiveAndEnabled()) return h;
    }
  }
  return nullptr;
}

void UIEventSystem::Tick(FramePhase phase, double) {
  if (phase != FramePhase::Input) return;
  // Copy: handlers may load scenes or add touches' consumers.
  std::vector<Touch> touches = engine_.input().touches();
  for (const Touch& t : touches) {
    switch (t.phase) {
      case TouchPhase::Began:
        Began(t);
        break;
      case TouchPhase::Ended:
        Finished(t, false);
        break;
      case TouchPhase::Cancelled:
        Finished(t, true);
        break;
      default:
        break;
    }
  }
}

void UIEventSystem::Began(const Touch& touch) {
  pressed_.erase(touch.fingerId);
  Graphic* top = RaycastTop(touch.position);
  PointerHandler* handler = top ? HandlerFor(*top) : nullptr;
  // A touch that begins elsewhere ends the editing of a focused field.
  if (InputField* focused = InputField::focused()) {
    if (handler != static_cast<PointerHandler*>(focused)) focused->DeactivateInputField();
  }
  if (!handler) return;
  Press press{dynamic_cast<Component*>(handler), top->gameObject()};
  pressed_[touch.fingerId] = press;
  handler->OnPointerDown({touch.fingerId, touch.position, top->gameObject()});
}

void UIEventSystem::Finished(const Touch& touch, bool cancelled) {
  auto it = pressed_.find(touch.fingerId);
  if (it == pressed_.end()) return;
  Press press = it->second;
  pressed_.erase(it);
  Component* c = press.handler.get();
  auto* handler = dynamic_cast<PointerHandler*>(c);
  if (!handler || !c->isActiveAndEnabled()) return;
  PointerEvent e{touch.fingerId, touch.position, press.target.get()};
  handler->OnPointerUp(e);
  if (cancelled || !c->isActiveAndEnabled()) return;
  Graphic* top = RaycastTop(touch.position);
  if (top && HandlerFor(*top) == handler) handler->OnPointerClick(e);
}

}  // namespace pb
