// The preferences reader: what it keeps is written back and read again unchanged.
#include "engine/platform/preferences.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pb::fuzz::QuietLog();
  pb::PreferenceValues values;
  pb::ParsePreferences(pb::fuzz::Text(data, size), "fuzz", values);
  for (const auto& [key, value] : values) pb::fuzz::Require(pb::IsValidPreferenceKey(key));
  pb::PreferenceValues again;
  pb::fuzz::Require(!pb::ParsePreferences(pb::FormatPreferences(values), "fuzz", again));
  pb::fuzz::Require(again == values);
  return 0;
}
