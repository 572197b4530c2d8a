#pragma once
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace pb::test {

// Captures the engine log for the life of the scope.
class LogCapture {
 public:
  LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      lines.push_back(std::string(ToString(level)) + ": " + std::string(line));
      levels.push_back(level);
    });
    Log::SetEcho(false);
  }
  ~LogCapture() {
    Log::SetSink(std::move(previous_));
    Log::SetEcho(true);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  int Count(LogLevel level) const {
    int n = 0;
    for (LogLevel l : levels) n += l == level;
    return n;
  }
  bool Contains(std::string_view text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;  // "level: text"
  std::vector<LogLevel> levels;

 private:
  Log::Sink previous_;
};

// A journal that components write their hooks into.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

}  // namespace pb::test
