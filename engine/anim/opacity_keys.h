#pragma once
#include <vector>

#include "engine/core/json.h"

namespace pb {

// A keyed opacity of an animation: what it draws fades in or out with it.
struct OpacityKey {
  float time = 0;
  float value = 1;
};

// Keys by time from a data file's list of {"time", "value"} objects, each
// value clamped to 0..1.
std::vector<OpacityKey> ParseOpacityKeys(const JsonValue& keys);
// Linear between keys, held before the first and after the last; 1 with no keys.
float SampleOpacity(const std::vector<OpacityKey>& keys, float time);

}  // namespace pb
