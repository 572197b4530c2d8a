/*
 * Turns a data file's opacity keys into a time-sorted list and samples it; SampleOpacity relies on
 * that order.
 */
#include "engine/anim/opacity_keys.h"

#include <algorithm>

namespace pb {

std::vector<OpacityKey> ParseOpacityKeys(const JsonValue& keys) {
  std::vector<OpacityKey> out;
  for (const JsonValue& k : keys.items())
    out.push_back({k["time"].AsFloat(), std::clamp(k["value"].AsFloat(1), 0.0f, 1.0f)});
  // Stable, so keys that share a time keep their file order and make a jump.
  std::stable_sort(out.begin(), out.end(),
                   [](const OpacityKey& a, const OpacityKey& b) { return a.time < b.time; });
  return out;
}

float SampleOpacity(const std::vector<OpacityKey>& keys, float time) {
  if (keys.empty()) return 1;
  if (time <= keys.front().time) return keys.front().value;
  for (size_t k = 1; k < keys.size(); ++k) {
    // With value 1 at 0 s and 0 at 2 s, time 0.5 gives 0.75.
    if (time > keys[k].time) continue;
    const OpacityKey& a = keys[k - 1];
    const OpacityKey& b = keys[k];
    const float span = b.time - a.time;
    return span > 0 ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
  }
  return keys.back().value;
}

}  // namespace pb
