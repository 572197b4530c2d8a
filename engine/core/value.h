/*
 * Carries one argument of a call by name as a tagged union. The constructors choose the
 * alternative, and As() turns it back into the parameter type at the receiving end, allowing only
 * a few conversions. Types without an alternative of their own travel as a Record, wrapped by
 * MakeRecord and unpacked by As().
 */
#pragma once
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace pb {

class GameObject;

// A record passed by name: any copyable value, shared.
using Record = std::shared_ptr<const std::any>;

template <class T>
Record MakeRecord(T value) {
  // The any remembers exactly T, and As() must ask for that same type: a record made from an int
  // does not come out as a long.
  return std::make_shared<const std::any>(std::move(value));
}

// The argument of a call by name.
class Value {
 public:
  using Storage = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3,
                               Ref<GameObject>, Record>;

  Value() = default;
  Value(bool v) : v_(v) {}                        // NOLINT
  Value(int v) : v_(v) {}                         // NOLINT
  Value(float v) : v_(v) {}                       // NOLINT
  // Without this overload a double would be ambiguous between bool, int and float.
  Value(double v) : v_(float(v)) {}               // NOLINT
  Value(std::string v) : v_(std::move(v)) {}      // NOLINT
  // Without this overload a string literal would turn into a bool, since pointer to bool is a
  // built-in conversion. The pointer must not be null.
  Value(const char* v) : v_(std::string(v)) {}    // NOLINT
  Value(Vector2 v) : v_(v) {}                     // NOLINT
  Value(Vector3 v) : v_(v) {}                     // NOLINT
  Value(Ref<GameObject> v) : v_(std::move(v)) {}  // NOLINT
  Value(GameObject* v);                           // NOLINT
  Value(Record v) : v_(std::move(v)) {}           // NOLINT
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  Value(E e) : v_(int(e)) {}  // NOLINT

  bool empty() const { return std::holds_alternative<std::monostate>(v_); }
  const Storage& storage() const { return v_; }

  // Converts to the parameter type of a method called by name; throws
  // std::invalid_argument when the value does not fit.
  template <class T>
  T As() const;

 private:
  Storage v_;
};

template <class T>
T Value::As() const {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, Value>) {
    return *this;
  } else if constexpr (std::is_same_v<D, float>) {
    if (auto* f = std::get_if<float>(&v_)) return *f;
    // Widening goes one way: an int 2 reads as 2.0f, but a float 2.0f asked for as int throws.
    if (auto* i = std::get_if<int>(&v_)) return float(*i);
  } else if constexpr (std::is_same_v<D, bool>) {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
  } else if constexpr (std::is_enum_v<D> || std::is_same_v<D, int>) {
    // Enums are stored as int, so any int is accepted here and cast without a check that it names
    // an enumerator.
    if (auto* i = std::get_if<int>(&v_)) return D(*i);
  } else if constexpr (std::is_same_v<D, std::string>) {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
  } else if constexpr (std::is_same_v<D, Vector2>) {
    if (auto* v = std::get_if<Vector2>(&v_)) return *v;
    if (auto* v = std::get_if<Vector3>(&v_)) return v->xy();
  } else if constexpr (std::is_same_v<D, Vector3>) {
    if (auto* v = std::get_if<Vector3>(&v_)) return *v;
    if (auto* v = std::get_if<Vector2>(&v_)) return Vector3(*v);
  } else if constexpr (std::is_same_v<D, Ref<GameObject>>) {
    if (auto* r = std::get_if<Ref<GameObject>>(&v_)) return *r;
  } else if constexpr (std::is_same_v<D, GameObject*>) {
    if (auto* r = std::get_if<Ref<GameObject>>(&v_)) return r->get();
  } else {
    if (auto* r = std::get_if<Record>(&v_)) {
      // The shared pointer itself may be null; any_cast on a pointer gives null on a type mismatch
      // instead of throwing.
      if (*r) {
        if (auto* p = std::any_cast<D>(r->get())) return *p;
      }
    }
  }
  // Reached when no alternative matched, which includes an empty Value asked for as anything but
  // Value.
  throw std::invalid_argument("argument has the wrong type");
}

}  // namespace pb
