// The scenario script parser: a script, every duration within its bound, or
// an error that names the line.
#include "app/runner/script.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pb::fuzz::QuietLog();
  std::string error;
  auto script = pb::runner::ParseScript(std::string(pb::fuzz::Text(data, size)), "fuzz", error);
  if (!script) {
    pb::fuzz::Require(error.rfind("fuzz:", 0) == 0);
    return 0;
  }
  for (const auto& c : script->commands) {
    pb::fuzz::Require(c.line > 0);
    pb::fuzz::Require(c.seconds >= 0 && c.seconds <= pb::runner::kMaxScriptSeconds);
  }
  return 0;
}
