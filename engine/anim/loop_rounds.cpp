/*
 * Makes a duration from data usable and finds which loop rounds a time step touches, so that a
 * caller can visit each round by its start.
 */
#include "engine/anim/loop_rounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace pb {

float ReadAnimationDuration(float seconds, std::string_view what) {
  if (!(seconds > 0)) return 0;
  if (seconds >= kMinAnimationDuration) return seconds;
  Log::Warning(std::string(what) + " lasts " + std::to_string(seconds) +
               " s, less than a frame: played as one frame.");
  return kMinAnimationDuration;
}

LoopRounds RoundsPassed(float from, float to, float duration) {
  LoopRounds r;
  if (!(duration > 0) || !std::isfinite(from) || !std::isfinite(to)) return r;
  double first = std::floor(std::max(0.0, double(from)) / double(duration));
  double last = std::floor(double(to) / double(duration));
  if (last < first) return r;
  // With duration 1, a step from 0 to 5000 moves first from 0 to 4000, so the latest 1001 rounds
  // remain.
  first = std::max(first, last - (LoopRounds::kMaxRounds - 1));
  r.first = first;
  r.count = int(std::min(last - first + 1, double(LoopRounds::kMaxRounds)));
  return r;
}

}  // namespace pb
