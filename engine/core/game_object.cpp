/*
 * Keeps a scene object's components and active flag, and delivers calls by method name. Components
 * enter through Attach, which links them to the object before the engine is told, and a change of
 * the active flag also goes to the engine. SendMessage and BroadcastMessage both rest on
 * CallOnComponents, whose count decides whether a missing receiver is logged. Receivers and
 * children are held by handle while callbacks run, since a callback may destroy them.
 */
#include "engine/core/game_object.h"

#include <array>

#include "engine/core/engine.h"
#include "engine/core/guarded.h"

namespace pb {

GameObject::GameObject(Engine& engine, std::string n)
    : name(std::move(n)), engine_(engine), transform_(this) {}

GameObject::~GameObject() = default;

// Nothing is cached: each call climbs to the root, and one inactive ancestor is enough for false.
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
  // Both links are set before the engine is told, because Component::transform() follows owner_
  // without a check.
  raw->owner_ = this;
  raw->engine_ = &engine_;
  // Most objects have a few: room for them at once, not grown one by one.
  if (components_.capacity() == 0) components_.reserve(4);
  components_.push_back(std::move(component));
  engine_.OnComponentAdded(*raw);
}

int GameObject::CallOnComponents(std::string_view method, const Value& arg) {
  // The receivers first, by handle: a receiver may add or destroy
  // components. A call mostly reaches one, so a few are kept in place.
  struct Receiver {
    Ref<Component> component;
    const NamedMethod* method = nullptr;
  };
  constexpr size_t kInPlace = 4;
  std::array<Receiver, kInPlace> inPlace;
  std::vector<Receiver> more;
  size_t count = 0;
  for (auto& c : components_) {
    if (c->destroyed_) continue;  // never called, then or later
    const NamedMethod* m = c->classInfo().FindMethod(method);
    if (!m) continue;
    // With six receivers, four fill inPlace and the last two become more[0] and more[1].
    Receiver& r = count < kInPlace ? inPlace[count] : more.emplace_back();
    r.component = c.get();
    r.method = m;
    ++count;
  }
  int reached = 0;
  for (size_t i = 0; i < count; ++i) {
    const Receiver& r = i < kInPlace ? inPlace[i] : more[i - kInPlace];
    Component* c = r.component.get();
    // Checked again here, as an earlier receiver may have destroyed this one.
    if (!c || c->destroyed_) continue;
    // Counted before the call, so a receiver that throws still counts as reached.
    ++reached;
    Guarded([&] { return c->classInfo().name + "." + std::string(method) + " on '" + name + "'"; },
            [&] { (*r.method)(*c, arg); });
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
    // Listed after this object's own call, so children added by it are visited too.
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
