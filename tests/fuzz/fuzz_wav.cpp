// The WAV reader: whatever the bytes, whole frames of a sane format or a reason.
#include "engine/audio/wav.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pb::fuzz::QuietLog();
  pb::WavData wav;
  std::string error;
  if (pb::DecodeWav({data, size}, wav, error)) {
    pb::fuzz::Require(wav.frequency > 0 && wav.channels > 0);
    pb::fuzz::Require(wav.samples.size() % size_t(wav.channels) == 0);
    // 16-bit samples never outnumber the bytes they came from (8-bit: twice).
    pb::fuzz::Require(wav.samples.size() <= size);
  } else {
    pb::fuzz::Require(!error.empty());
  }
  return 0;
}
