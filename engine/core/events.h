#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pb {

// What happens in the game, told to whoever listens (the scenario runner
// writes it as JSON lines).
struct EventField {
  using Value = std::variant<std::string, double, int64_t, bool>;
  std::string key;
  Value value;
  EventField(std::string k, std::string v) : key(std::move(k)), value(std::move(v)) {}
  EventField(std::string k, const char* v) : key(std::move(k)), value(std::string(v)) {}
  EventField(std::string k, double v) : key(std::move(k)), value(v) {}
  EventField(std::string k, float v) : key(std::move(k)), value(double(v)) {}
  EventField(std::string k, int v) : key(std::move(k)), value(int64_t(v)) {}
  EventField(std::string k, int64_t v) : key(std::move(k)), value(v) {}
  EventField(std::string k, bool v) : key(std::move(k)), value(v) {}
};

class Events {
 public:
  using Sink = std::function<void(std::string_view event, const std::vector<EventField>&)>;
  static void Emit(std::string_view event, const std::vector<EventField>& fields = {}) {
    if (Current()) Current()(event, fields);
  }
  // Returns the previous sink so scopes can restore it.
  static Sink SetSink(Sink sink) {
    Sink previous = std::move(Current());
    Current() = std::move(sink);
    return previous;
  }

 private:
  static Sink& Current() {
    static Sink sink;
    return sink;
  }
};

}  // namespace pb
