// The clip-length manifest: every length kept is a sane one, and survives a
// write and a read.
#include <cmath>

#include "engine/audio/clip_length_manifest.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pb::fuzz::QuietLog();
  using pb::ClipLengthManifest;
  auto lengths = ClipLengthManifest::Parse(pb::fuzz::Text(data, size), "fuzz");
  for (const auto& [path, seconds] : lengths) {
    pb::fuzz::Require(!path.empty());
    pb::fuzz::Require(std::isfinite(seconds) && seconds >= 0 &&
                      seconds <= ClipLengthManifest::kMaxSeconds);
  }
  auto again = ClipLengthManifest::Parse(ClipLengthManifest::Format(lengths), "fuzz");
  pb::fuzz::Require(again.size() == lengths.size());
  for (const auto& [path, seconds] : again) {
    auto it = lengths.find(path);
    pb::fuzz::Require(it != lengths.end() && std::fabs(it->second - seconds) <= 0.0005f);
  }
  return 0;
}
