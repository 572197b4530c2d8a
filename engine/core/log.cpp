/*
 * Prints each line to stderr while echo is on, then passes it to the installed sink, if there is
 * one. The sink and the echo flag live in function-local statics, so they are ready even for
 * logging during static initialization.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace pb {
namespace {
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
bool& Echo() {
  static bool echo = true;
  return echo;
}
}  // namespace

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view line) {
  if (Echo()) std::fprintf(stderr, "[%s] %.*s\n", ToString(level), int(line.size()), line.data());
  if (CurrentSink()) CurrentSink()(level, line);
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetEcho(bool echoToStderr) { Echo() = echoToStderr; }

}  // namespace pb
