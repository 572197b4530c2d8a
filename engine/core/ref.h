#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace pb {

// Root of everything a weak handle can point at (objects and components).
// The token expires when the engine frees the object, so handles read empty.
class ObjectBase {
 public:
  ObjectBase() : token_(std::make_shared<char>(0)) {}
  ObjectBase(const ObjectBase&) : token_(std::make_shared<char>(0)) {}
  ObjectBase& operator=(const ObjectBase&) { return *this; }
  virtual ~ObjectBase() = default;

  std::weak_ptr<char> token() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

namespace detail {
// While a hierarchy is cloned, copied handles register here so that those
// pointing inside the original hierarchy can be moved to the copies.
struct CloneScope {
  std::unordered_map<const ObjectBase*, ObjectBase*> map;
  // By the address of the copied handle; a handle that dies or is
  // reassigned during the copy drops or replaces its entry.
  std::unordered_map<const void*, std::function<void()>> fixups;
  static CloneScope*& Current() {
    static CloneScope* current = nullptr;
    return current;
  }
};

template <class T>
T* RefCast(ObjectBase* base) {
  return dynamic_cast<T*>(base);
}
}  // namespace detail

// A weak handle: empty once its target is destroyed. T may be a component,
// an object or an interface implemented by a component.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}             // NOLINT
  Ref(T* target) { Reset(target); }  // NOLINT: handles stand in for pointers
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {  // NOLINT
    Reset(other.get());
  }
  Ref(const Ref& other)
      : ptr_(other.ptr_), base_(other.base_), cast_(other.cast_), token_(other.token_) {
    RegisterForClone();
  }
  Ref& operator=(const Ref& other) {
    ptr_ = other.ptr_;
    base_ = other.base_;
    cast_ = other.cast_;
    token_ = other.token_;
    RegisterForClone();
    return *this;
  }
  // Handles are moved often (tween descriptions, snapshots): a move takes
  // the token over instead of counting it up and down again.
  Ref(Ref&& other) noexcept
      : ptr_(other.ptr_), base_(other.base_), cast_(other.cast_), token_(std::move(other.token_)) {
    other.Clear();
    RegisterForClone();
  }
  Ref& operator=(Ref&& other) noexcept {
    if (this == &other) return *this;
    ptr_ = other.ptr_;
    base_ = other.base_;
    cast_ = other.cast_;
    token_ = std::move(other.token_);
    other.Clear();
    RegisterForClone();
    return *this;
  }
  ~Ref() {
    if (auto* scope = detail::CloneScope::Current()) scope->fixups.erase(this);
  }
  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }

  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  void Reset(T* target = nullptr) {
    // A handle given a new target during a copy is no copy to move.
    if (auto* scope = detail::CloneScope::Current()) scope->fixups.erase(this);
    ptr_ = target;
    base_ = nullptr;
    token_.reset();
    if (!target) return;
    cast_ = &detail::RefCast<T>;
    if constexpr (std::is_base_of_v<ObjectBase, T>) {
      base_ = target;
    } else {
      base_ = dynamic_cast<ObjectBase*>(target);
    }
    if (base_) token_ = base_->token();
  }

 private:
  // Reset() to nothing, for handles of types not yet complete here.
  void Clear() {
    if (auto* scope = detail::CloneScope::Current()) scope->fixups.erase(this);
    ptr_ = nullptr;
    base_ = nullptr;
    token_.reset();
  }
  void RegisterForClone() {
    auto* scope = detail::CloneScope::Current();
    if (!scope) return;
    if (!base_) {
      scope->fixups.erase(this);
      return;
    }
    // Only the cast stored by Reset is used here: T may be incomplete.
    scope->fixups[this] = [this, scope] {
      auto it = scope->map.find(base_);
      if (it == scope->map.end() || !cast_) return;
      ptr_ = cast_(it->second);
      base_ = ptr_ ? it->second : nullptr;
      token_ = base_ ? base_->token() : std::weak_ptr<char>();
    };
  }

  T* ptr_ = nullptr;
  ObjectBase* base_ = nullptr;
  T* (*cast_)(ObjectBase*) = nullptr;
  std::weak_ptr<char> token_;
};

}  // namespace pb
