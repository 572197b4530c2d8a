#include "engine/ui/ui_event_system.h"

#include <algorithm>

#include "engine/ui/input_field.h"

namespace pb {

UIEventSystem::UIEventSystem(Engine& engine) : engine_(engine) {
  for (auto& o : engine.objects())
    for (auto* c : o->GetComponents<Canvas>()) canvases_.push_back(c);
}

void UIEventSystem::OnComponentAdded(Component& component) {
  auto* canvas = ComponentCast<Canvas>(&component);
  // Already adopted when its own attaching brought this service up.
  if (canvas && std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
    canvases_.push_back(canvas);
}

void UIEventSystem::OnComponentDestroyed(Component& component) {
  if (auto* canvas = ComponentCast<Canvas>(&component)) std::erase(canvases_, canvas);
}

void UIEventSystem::OnObjectDestroyed(GameObject& object) {
  std::erase_if(canvases_, [&](Canvas* c) { return c->gameObject() == &object; });
}

void UIEventSystem::OnSceneUnloaded() {
  pressed_.clear();
  canvases_.clear();
}

// Every graphic whose canvas() is the one that sorts `object`, in hierarchy
// order, without asking each graphic up its parents: below a nested canvas
// that sorts on its own, nothing is the outer one's any more.
void UIEventSystem::CollectDrawnBy(GameObject& object, std::vector<Graphic*>& out) {
  // Destroyed graphics still attached are listed too; they never hit.
  for (auto& c : object.components())
    if (auto* g = ComponentCast<Graphic>(c.get())) out.push_back(g);
  for (Transform* t : object.transform().children()) {
    GameObject& child = *t->gameObject();
    if (!child.activeSelf()) continue;
    Canvas* own = child.GetComponent<Canvas>();
    if (own && own->overrideSorting) continue;
    CollectDrawnBy(child, out);
  }
}

std::vector<Graphic*> UIEventSystem::RaycastAll(Vector2 screenPoint) const {
  // The canvases the draw list would list, in its order.
  std::vector<Keyed> sorted = std::move(sortedScratch_);
  sorted.clear();
  for (Canvas* c : canvases_)
    if (DrawList::Listed(*c)) sorted.push_back({DrawList::KeyOf(*c), c});
  std::sort(sorted.begin(), sorted.end(),
            [](const Keyed& a, const Keyed& b) { return a.key < b.key; });

  std::vector<Graphic*> drawn = std::move(drawnScratch_);
  std::vector<Graphic*> hits;  // bottom first, reversed at the end
  for (const Keyed& k : sorted) {
    Canvas* canvas = k.canvas;
    Camera* camera = canvas->eventCamera();
    drawn.clear();
    GameObject& root = *canvas->gameObject();
    // Another canvas on its object may be the one that sorts what is there.
    if (root.GetComponent<Canvas>()->sortingCanvas() == canvas) CollectDrawnBy(root, drawn);
    for (Graphic* g : drawn)
      if (g->Raycast(screenPoint, camera)) hits.push_back(g);
  }
  sortedScratch_ = std::move(sorted);
  drawnScratch_ = std::move(drawn);
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Graphic* UIEventSystem::RaycastTop(Vector2 screenPoint) const {
  auto hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

PointerHandler* UIEventSystem::HandlerFor(Graphic& graphic) {
  // Walked in place, no list made; a destroyed handler is not enabled.
  for (Transform* t = &graphic.transform(); t; t = t->parent()) {
    for (auto& c : t->gameObject()->components()) {
      auto* h = dynamic_cast<PointerHandler*>(c.get());
      if (h && c->isActiveAndEnabled()) return h;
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
