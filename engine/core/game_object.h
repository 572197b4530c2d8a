#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"

namespace pb {

class Engine;

// An object of the scene: a name, tag, layer, active flag, transform and
// components. Created and destroyed through the engine.
class GameObject : public ObjectBase {
 public:
  GameObject(Engine& engine, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Engine& engine() const { return engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }
  bool destroyPending() const { return destroyPending_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component);

  // Components in their order on the object, matched by class or interface.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = Match<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = Match<T>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its children depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return FindInChildren<T>([](T*) { return true; }, includeInactive);
  }
  // The first component in that order that `pred` accepts; no list is made.
  template <class T, class Pred>
  T* FindInChildren(Pred pred, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    for (auto& c : components_)
      if (auto* t = Match<T>(c.get()); t && pred(t)) return t;
    for (auto* child : transform_.children())
      if (T* t = child->gameObject()->FindInChildren<T>(pred, includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
      if (auto* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls a method registered by name on every component that has it.
  void SendMessage(std::string_view method, const Value& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver);
  // The same on this object and all its children.
  void BroadcastMessage(std::string_view method, const Value& arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

  uint64_t sequence() const { return sequence_; }
  // "Parent/Child" from the root.
  std::string Path() const;

 private:
  friend class Engine;
  template <class T>
  static T* Match(Component* c) {
    return (!c || c->destroyed_) ? nullptr : ComponentCast<T>(c);
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = Match<T>(c.get())) out.push_back(t);
    for (auto* child : transform_.children())
      child->gameObject()->CollectInChildren(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component);
  int CallOnComponents(std::string_view method, const Value& arg);

  Engine& engine_;
  // Before the transform: read with its parent link on every frame's walks.
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool freeing_ = false;  // its hooks are running on the way out
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  uint64_t sequence_ = 0;
};

inline Transform& Component::transform() const { return owner_->transform(); }

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace pb
