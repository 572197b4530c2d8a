#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace pb {

class Component;

// Logs the exception being handled as "Exception in WHERE: what". Call it
// only inside a catch block.
void LogCaughtException(std::string_view where);
// "Class on 'object'", for error lines.
std::string DescribeComponent(const Component& component);

// Hooks, routine steps and callbacks fail alone: the error is logged and
// only that call is cut short; the caller goes on. `where` is text, or a
// callable building it (called only on failure). Returns whether f finished.
template <class Where, class F>
bool Guarded(Where&& where, F&& f) {
  try {
    std::forward<F>(f)();
    return true;
  } catch (...) {
    if constexpr (std::is_invocable_v<Where>) {
      LogCaughtException(where());
    } else {
      LogCaughtException(where);
    }
    return false;
  }
}

// "Exception in HOOK of Class on 'object': what".
template <class F>
bool Guarded(const Component& component, std::string_view hook, F&& f) {
  return Guarded([&] { return std::string(hook) + " of " + DescribeComponent(component); },
                 std::forward<F>(f));
}

}  // namespace pb
