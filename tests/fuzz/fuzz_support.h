#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

// Each target defines LLVMFuzzerTestOneInput; libFuzzer drives it under clang,
// corpus_driver.cpp runs it once over every corpus file under any compiler.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace pb::fuzz {

// Damaged input is logged by design: keep the fuzzer's output readable.
inline void QuietLog() {
  static const bool quiet = [] {
    Log::SetEcho(false);
    Log::SetSink([](LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of a reader: a crash the fuzzer and the driver both report.
inline void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace pb::fuzz
