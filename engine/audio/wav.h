#pragma once
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace pb {

// PCM samples of a RIFF/WAVE file, as signed 16-bit values, channels
// interleaved.
struct WavData {
  int frequency = 0;
  int channels = 0;
  std::vector<int16_t> samples;
  bool truncated = false;  // the data chunk claimed more bytes than the file has
};

// Decodes uncompressed PCM WAVE data with 8 or 16 bits per sample (also in
// the extensible format). Returns false with a short reason in `error` for
// anything else: wrong magic, missing or malformed chunks, compressed or
// unsupported sample formats. A data chunk cut short keeps the whole frames
// it has and sets `truncated`.
bool DecodeWav(std::span<const uint8_t> bytes, WavData& out, std::string& error);

// What a WAVE file's header says, read without its samples: the checks,
// errors and frame count of DecodeWav, for a file of `fileSize` bytes.
struct WavInfo {
  int frequency = 0;
  int channels = 0;
  int bits = 0;
  uint64_t frames = 0;
  bool truncated = false;
};
bool ReadWavInfo(std::istream& in, uint64_t fileSize, WavInfo& out, std::string& error);

}  // namespace pb
