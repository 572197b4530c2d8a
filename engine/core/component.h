#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/class_info.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/value.h"

namespace pb {

class GameObject;
class Transform;
class Engine;

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Identifies a routine started by reference, to stop that one alone.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// A behaviour attached to an object. Lifecycle: Awake and OnEnable when it
// comes alive on an active object, Start once before its first Update,
// OnDisable before OnDestroy.
class Component : public ObjectBase {
 public:
  Component() = default;
  // Copies carry the fields only; the engine gives the copy its own life.
  Component(const Component& other) : ObjectBase(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  static const ClassInfo& StaticClass() {
    static const ClassInfo info = [] {
      ClassInfo i;
      i.name = "Component";
      return i;
    }();
    return info;
  }
  virtual const ClassInfo& classInfo() const { return StaticClass(); }
  virtual std::unique_ptr<Component> CloneComponent() const { return nullptr; }
  // The engine calls only the hooks a class has: most have neither.
  virtual FrameHooks OwnFrameHooks() const { return {}; }

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  Engine& engine() const { return *engine_; }
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Step routines. A started routine runs at once up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  // By registered name; stopping by that name stops every such instance.
  bool StartRoutine(std::string_view name, const Value& arg = {});
  void StopRoutine(std::string_view name);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

  // Calls a method registered by name on every component of this object.
  void SendMessage(std::string_view method, const Value& arg = {},
                   SendMessageOptions options = SendMessageOptions::RequireReceiver) const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Out of line: seeing these empty bodies, a caller guesses them as the
  // target and tests for it on every call, yet only overrides are called.
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Engine;
  friend class GameObject;
  // Whether the update passes call it now.
  bool updating() const { return live_ && started_ && !destroyed_; }

  GameObject* owner_ = nullptr;
  // The owner's engine, set with owner_: a hook reaching the frame's time
  // reads no line of its object. A copy gets its own when attached.
  Engine* engine_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  FrameHooks hooks_;
  // Its class's execution order, read once when added: the engine's order
  // compares it often.
  int order_ = 0;
  uint64_t sequence_ = 0;
};

namespace detail {
// Classes that declare themselves with PB_COMPONENT (interfaces and
// undeclared bases do not).
template <class T>
concept DeclaredComponent = std::is_base_of_v<Component, T> && requires {
  typename T::PbComponentClass;
} && std::is_same_v<typename T::PbComponentClass, T>;
}  // namespace detail

// The component as a T, or null. Declared component classes are matched by
// walking the class info chain: cheaper than dynamic_cast on the hot paths.
template <class T>
T* ComponentCast(Component* c) {
  if (!c) return nullptr;
  if constexpr (detail::DeclaredComponent<T>) {
    const ClassInfo* wanted = &T::StaticClass();
    for (const ClassInfo* i = &c->classInfo(); i; i = i->base)
      if (i == wanted) return static_cast<T*>(c);
    return nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}

}  // namespace pb

// Components reach their object's components; the template's body needs the
// whole object, so every user of this header gets it too.
#include "engine/core/game_object.h"  // IWYU pragma: export
