#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/routine.h"
#include "engine/core/value.h"

namespace pb {

class Component;

// Which per-frame hooks a component class has of its own; unknown is both.
struct FrameHooks {
  bool update = true;
  bool lateUpdate = true;
};

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

namespace detail {
// Routines start suspended, so a reference parameter outlives its argument.
template <class... A>
inline constexpr bool TakesArgumentsByValue = (!std::is_reference_v<A> && ...);
}  // namespace detail

using NamedMethod = std::function<void(Component&, const Value&)>;
using NamedRoutine = std::function<Routine(Component&, const Value&)>;

// What a component class offers to calls by name, and where it runs in the
// frame. Lookups walk up to the base classes.
struct ClassInfo {
  std::string name;
  const ClassInfo* base = nullptr;
  int executionOrder = 0;
  std::unordered_map<std::string, NamedMethod, StringHash, std::equal_to<>> methods;
  std::unordered_map<std::string, NamedRoutine, StringHash, std::equal_to<>> routines;

  // A class that names nothing is passed over unhashed: a message mostly
  // goes to objects of several components, most of which name nothing.
  const NamedMethod* FindMethod(std::string_view method) const {
    for (auto* c = this; c; c = c->base) {
      if (c->methods.empty()) continue;
      if (auto it = c->methods.find(method); it != c->methods.end()) return &it->second;
    }
    return nullptr;
  }
  const NamedRoutine* FindRoutine(std::string_view routine) const {
    for (auto* c = this; c; c = c->base) {
      if (c->routines.empty()) continue;
      if (auto it = c->routines.find(routine); it != c->routines.end()) return &it->second;
    }
    return nullptr;
  }
};

// Handed to a class's static Describe() to register what may be called by name:
//   static void Describe(ClassBuilder<Foo>& c) {
//     c.method("GoToNextLevel", &Foo::GoToNextLevel).routine("Game", &Foo::Game).order(-10);
//   }
template <class C>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class R, class... A>
  ClassBuilder& method(std::string name, R (C::*m)(A...)) {
    static_assert(sizeof...(A) <= 1, "methods called by name take at most one argument");
    info_.methods[std::move(name)] = [m](Component& self, const Value& arg) {
      Call(static_cast<C&>(self), m, arg);
    };
    return *this;
  }
  template <class... A>
  ClassBuilder& routine(std::string name, Routine (C::*m)(A...)) {
    static_assert(sizeof...(A) <= 1, "routines started by name take at most one argument");
    static_assert(detail::TakesArgumentsByValue<A...>,
                  "routines take their arguments by value: they start suspended, so a "
                  "reference would name a temporary that is gone by their first line");
    info_.routines[std::move(name)] = [m](Component& self, const Value& arg) {
      return Call(static_cast<C&>(self), m, arg);
    };
    return *this;
  }
  ClassBuilder& order(int executionOrder) {
    info_.executionOrder = executionOrder;
    return *this;
  }

 private:
  template <class R>
  static R Call(C& self, R (C::*m)(), const Value&) {
    return (self.*m)();
  }
  template <class R, class A>
  static R Call(C& self, R (C::*m)(A), const Value& arg) {
    return (self.*m)(arg.template As<std::decay_t<A>>());
  }
  ClassInfo& info_;
};

namespace detail {
template <class C>
concept Describable = requires(ClassBuilder<C>& b) {
  C::Describe(b);
};

template <class C>
ClassInfo MakeClassInfo(const char* name, const ClassInfo* base) {
  ClassInfo info;
  info.name = name;
  info.base = base;
  if (base) info.executionOrder = base->executionOrder;
  if constexpr (Describable<C>) {
    ClassBuilder<C> builder(info);
    C::Describe(builder);
  }
  return info;
}
}  // namespace detail

}  // namespace pb

// Declares a component class: its class info (for calls by name and the
// execution order) and its copy for cloning. Put it first in the class body.
#define PB_COMPONENT(Class, Base)                                                    \
 public:                                                                             \
  using PbComponentClass = Class;                                                    \
  static const ::pb::ClassInfo& StaticClass() {                                      \
    static const ::pb::ClassInfo info =                                              \
        ::pb::detail::MakeClassInfo<PbComponentClass>(#Class, &Base::StaticClass()); \
    return info;                                                                     \
  }                                                                                  \
  const ::pb::ClassInfo& classInfo() const override { return StaticClass(); }        \
  /* Of this very class only: a subclass that does not declare itself may */         \
  /* override them. */                                                               \
  ::pb::FrameHooks OwnFrameHooks() const override {                                  \
    if (typeid(*this) != typeid(Class)) return {};                                   \
    using Default = void (::pb::Component::*)();                                     \
    return {.update = !std::is_same_v<decltype(&Class::Update), Default>,            \
            .lateUpdate = !std::is_same_v<decltype(&Class::LateUpdate), Default>};   \
  }                                                                                  \
  std::unique_ptr<::pb::Component> CloneComponent() const override {                 \
    if constexpr (std::is_copy_constructible_v<Class>) {                             \
      return std::make_unique<Class>(*this);                                         \
    } else {                                                                         \
      return nullptr;                                                                \
    }                                                                                \
  }                                                                                  \
                                                                                     \
 private:
