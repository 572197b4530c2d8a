// The JSON reader, read back the way the data files are.
#include "engine/core/json.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The accessors are called whatever kind the value is, so a mismatched read has to return instead
// of crashing. The recursion goes as deep as the parsed nesting.
void Walk(const pb::JsonValue& v) {
  (void)v.AsBool();
  (void)v.AsNumber();
  (void)v.AsFloat();
  (void)v.AsInt();
  (void)v.AsString();
  (void)v["duration"].AsFloat();
  (void)v[size_t(0)];
  for (const auto& item : v.items()) Walk(item);
  for (const auto& [key, member] : v.members()) {
    pb::fuzz::Require(v.Has(key));
    Walk(member);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pb::fuzz::QuietLog();
  pb::JsonError error;
  auto doc = pb::Json::Parse(pb::fuzz::Text(data, size), &error);
  if (doc) {
    Walk(*doc);
  } else {
    // A refused document must come with a reason.
    pb::fuzz::Require(!error.message.empty());
  }
  return 0;
}
