#include "app/runner/event_log.h"

#include <cstdio>
#include <string_view>

namespace pb::runner {
namespace {
// As a stream writes a double by default (six significant digits).
void AppendNumber(std::string& out, double v) {
  char buf[32];
  const int n = std::snprintf(buf, sizeof buf, "%g", v);
  out.append(buf, size_t(n));
}

void AppendField(std::string& out, const EventField::Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) {
    out += *s;
  } else if (auto* i = std::get_if<int64_t>(&v)) {
    out += std::to_string(*i);
  } else if (auto* b = std::get_if<bool>(&v)) {
    out += *b ? "true" : "false";
  } else {
    AppendNumber(out, std::get<double>(v));
  }
}

std::string FieldText(const EventField::Value& v) {
  std::string out;
  AppendField(out, v);
  return out;
}

void AppendEscaped(std::string& out, std::string_view s) {
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
}
}  // namespace

std::string JsonEscape(const std::string& s) {
  std::string out;
  out.reserve(s.size() + 2);
  AppendEscaped(out, s);
  return out;
}

// Built in one string: a line is written for every event as it comes, and
// a stream's set-up cost more than the line.
std::string ToJsonLine(const RecordedEvent& e) {
  std::string out;
  out.reserve(64 + e.event.size() + 24 * e.fields.size());
  char t[32];
  const int n = std::snprintf(t, sizeof t, "%.4f", e.t);
  out += "{\"t\":";
  out.append(t, size_t(n));
  out += ",\"frame\":";
  out += std::to_string(e.frame);
  out += ",\"event\":\"";
  AppendEscaped(out, e.event);
  out += '"';
  for (auto& f : e.fields) {
    out += ",\"";
    AppendEscaped(out, f.key);
    out += "\":";
    if (auto* s = std::get_if<std::string>(&f.value)) {
      out += '"';
      AppendEscaped(out, *s);
      out += '"';
    } else {
      AppendField(out, f.value);
    }
  }
  out += '}';
  return out;
}

// As FieldText(v) == want (or contains it); a text field is read in place,
// since `until` asks this of every new event every frame.
bool FieldIs(const EventField::Value& v, const std::string& want, bool contains) {
  auto test = [&](std::string_view have) {
    return contains ? have.find(want) != std::string_view::npos : have == want;
  };
  if (auto* s = std::get_if<std::string>(&v)) return test(*s);
  return test(FieldText(v));
}

bool Matches(const RecordedEvent& e, const EventPattern& p) {
  if (e.event != p.event) return false;
  if (!p.anyValue.empty()) {
    bool any = false;
    for (auto& f : e.fields) any = any || FieldIs(f.value, p.anyValue, false);
    if (!any) return false;
  }
  for (auto& want : p.fields) {
    bool ok = false;
    for (auto& f : e.fields) {
      if (f.key != want.key) continue;
      ok = ok || FieldIs(f.value, want.value, want.contains);
    }
    if (!ok) return false;
  }
  return true;
}

void EventLog::Add(RecordedEvent e) {
  if (out_) *out_ << ToJsonLine(e) << "\n";
  events_.push_back(std::move(e));
}

bool EventLog::Consume(const EventPattern& p) {
  for (size_t i = cursor_; i < events_.size(); ++i) {
    if (Matches(events_[i], p)) {
      cursor_ = i + 1;
      DropConsumed();
      return true;
    }
  }
  return false;
}

// In large steps, so each event is moved a bounded number of times.
void EventLog::DropConsumed() {
  constexpr size_t kMinDrop = 256;
  if (!forget_ || cursor_ < kMinDrop || cursor_ < events_.size() / 2) return;
  events_.erase(events_.begin(), events_.begin() + std::ptrdiff_t(cursor_));
  cursor_ = 0;
}

bool EventLog::Pending(const EventPattern& p) const {
  for (size_t i = cursor_; i < events_.size(); ++i)
    if (Matches(events_[i], p)) return true;
  return false;
}

}  // namespace pb::runner
