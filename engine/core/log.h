#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace pb {

enum class LogLevel { Info, Warning, Error };

// The engine log. Lines go to stderr unless a sink is installed (tests and
// the scenario runner install one).
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view line) { Write(LogLevel::Info, line); }
  static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
  static void Error(std::string_view line) { Write(LogLevel::Error, line); }
  static void Write(LogLevel level, std::string_view line);

  // Returns the previous sink so scopes can restore it.
  static Sink SetSink(Sink sink);
  static void SetEcho(bool echoToStderr);
};

const char* ToString(LogLevel level);

}  // namespace pb
