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
    });
    Log::SetEcho(false);
  }
  ~LogCapture() {
    Log::SetSink(std::move(previous_));
    Log::SetEcho(true);
  }
  bool Contains(std::string_view text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  Log::Sink previous_;
};

// A journal that components write their hooks into.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

}  // namespace pb::test
