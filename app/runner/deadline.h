#pragma once
#include <sstream>
#include <string>

#include "engine/core/engine.h"

namespace pb::runner {

// The end of a command's time limit, in the engine's unscaled seconds.
class Deadline {
 public:
  Deadline(const Engine& engine, double seconds)
      : engine_(engine), end_(engine.time().unscaledTime + seconds) {}
  // With a little slack, so a limit of whole frames ends on its last frame.
  bool Passed() const { return engine_.time().unscaledTime >= end_ - 1e-9; }

 private:
  const Engine& engine_;
  double end_;
};

// "WHAT timed out after N s".
inline std::string TimedOut(const std::string& what, float seconds) {
  std::ostringstream s;
  s << what << " timed out after " << seconds << " s";
  return s.str();
}

}  // namespace pb::runner
