#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/guarded.h"

namespace pb {

GameObject::GameObject(Engine& engine, std::string n)
    : name(std::move(n)), engine_(engine), transform_(this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (!t->gameObject()->activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  engine_.OnHierarchyChanged(*this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (!component) return nullptr;
  Component* raw = component.get();
  Attach(std::move(component));
  return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  raw->engine_ = &engine_;
  components_.push_back(std::move(component));
  engine_.OnComponentAdded(*raw);
}

int GameObject::CallOnComponents(std::string_view method, const Value& arg) {
  // A copy of the list: a receiver may add or destroy components.
  std::vector<Ref<Component>> receivers;
  for (auto& c : components_) receivers.emplace_back(c.get());
  int reached = 0;
  for (auto& r : receivers) {
    Component* c = r.get();
    if (!c || c->destroyed_) continue;
    const NamedMethod* m = c->classInfo().FindMethod(method);
    if (!m) continue;
    ++reached;
    Guarded([&] { return c->classInfo().name + "." + std::string(method) + " on '" + name + "'"; },
            [&] { (*m)(*c, arg); });
  }
  return reached;
}

void GameObject::SendMessage(std::string_view method, const Value& arg,
                             SendMessageOptions options) {
  if (CallOnComponents(method, arg) == 0 && options == SendMessageOptions::RequireReceiver)
    Log::Error("SendMessage " + std::string(method) + " has no receiver on '" + name + "'!");
}

void GameObject::BroadcastMessage(std::string_view method, const Value& arg,
                                  SendMessageOptions options) {
  int reached = 0;
  std::function<void(GameObject&)> visit = [&](GameObject& o) {
    reached += o.CallOnComponents(method, arg);
    std::vector<Ref<GameObject>> children;
    for (auto* t : o.transform_.children()) children.emplace_back(t->gameObject());
    for (auto& c : children)
      if (c) visit(*c);
  };
  visit(*this);
  if (reached == 0 && options == SendMessageOptions::RequireReceiver)
    Log::Error("BroadcastMessage " + std::string(method) + " has no receiver on '" + name + "'!");
}

std::string GameObject::Path() const {
  std::string path = name;
  for (const Transform* t = transform_.parent(); t; t = t->parent())
    path = t->gameObject()->name + "/" + path;
  return path;
}

}  // namespace pb
