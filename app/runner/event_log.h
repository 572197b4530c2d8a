#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/runner/script.h"
#include "engine/core/events.h"

namespace pb::runner {

struct RecordedEvent {
  double t;
  int64_t frame;
  std::string event;
  std::vector<EventField> fields;
};

std::string ToJsonLine(const RecordedEvent& e);
std::string JsonEscape(const std::string& s);
bool Matches(const RecordedEvent& e, const EventPattern& p);

// Everything the game told the event sink, written out as JSON lines as it
// comes and kept for the script's `until` and `expect`. Once told to forget,
// it lets go of what lies before the cursor: no command reads it again.
class EventLog {
 public:
  explicit EventLog(std::ostream* out) : out_(out) {}
  void Add(RecordedEvent e);
  // The first match at or after the cursor; moves the cursor past it.
  bool Consume(const EventPattern& p);
  // Whether an event not yet consumed matches; consumes nothing.
  bool Pending(const EventPattern& p) const;
  // Every event kept: all of them unless told to forget.
  const std::vector<RecordedEvent>& events() const { return events_; }
  void ForgetConsumed() { forget_ = true; }

 private:
  void DropConsumed();

  std::ostream* out_;
  bool forget_ = false;
  std::vector<RecordedEvent> events_;
  size_t cursor_ = 0;
};

}  // namespace pb::runner
