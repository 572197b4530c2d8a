/*
 * Records emitted events by replacing the global sink for the scope's lifetime. The replaced sink
 * receives nothing meanwhile and is put back at the end, so nested captures must end in reverse
 * order.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/events.h"

namespace pb::test {

// The events the game emits while the scope lives, by name and fields.
class EventCapture {
 public:
  struct Event {
    std::string name;
    std::vector<EventField> fields;
    // Gives the first match, or null when the key is absent.
    const EventField::Value* Field(const std::string& key) const {
      for (const auto& f : fields)
        if (f.key == key) return &f.value;
      return nullptr;
    }
  };

  EventCapture() {
    previous_ = Events::SetSink([this](std::string_view name, const std::vector<EventField>& f) {
      events.push_back({std::string(name), f});
    });
  }
  ~EventCapture() { Events::SetSink(std::move(previous_)); }
  // The sink holds this object's address, so it must not be copied.
  EventCapture(const EventCapture&) = delete;
  EventCapture& operator=(const EventCapture&) = delete;

  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& e : events) n += e.name == name;
    return n;
  }
  // The pointer may dangle once another event is recorded.
  const Event* Last(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->name == name) return &*it;
    return nullptr;
  }

  std::vector<Event> events;

 private:
  Events::Sink previous_;
};

}  // namespace pb::test
