/*
 * Reads RIFF/WAVE headers and turns 8 or 16-bit PCM into signed 16-bit samples. ParseHeader does
 * the checks for both entry points and reaches the bytes through a callback, which seeks in a
 * stream for ReadWavInfo and copies from memory for DecodeWav. It walks the chunks first and
 * judges the format after, so fmt and data may come in either order.
 */
#include "engine/audio/wav.h"

#include <cstring>
#include <istream>
#include <optional>

namespace pb {
namespace {

// WAVE numbers are little-endian; putting them together byte by byte works on any host and at any
// alignment.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// The longest fmt chunk read (the extensible one is 40 bytes).
constexpr uint64_t kFmtBytes = 64;

struct Chunk {
  uint64_t start;
  uint64_t size;  // as much as the file holds
  bool cutShort;  // the header claimed more
};

// The chunks and format of a file of `size` bytes, read through
// read(pos, n, buffer) (true when all n bytes were read).
template <class Read>
bool ParseHeader(Read&& read, uint64_t size, WavInfo& out, uint64_t& dataStart,
                 std::string& error) {
  out = WavInfo{};
  uint8_t head[12];
  // Bytes 4 to 7, the size the RIFF header claims, are not checked; the real file size sets the
  // limits.
  if (size < 12 || !read(0, 12, head) || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  std::optional<Chunk> fmt, data;
  uint64_t pos = 12;
  // A chunk header needs 8 bytes, so fewer left over end the walk. Positions are 64-bit, so adding
  // a 32-bit claimed size cannot wrap.
  while (pos + 8 <= size) {
    uint8_t header[8];
    if (!read(pos, 8, header)) break;
    uint64_t claimed = U32(header + 4);
    uint64_t start = pos + 8;
    uint64_t available = size - start;
    Chunk chunk{start, std::min(claimed, available), claimed > available};
    // The first chunk of a kind counts; later ones are passed over.
    if (std::memcmp(header, "fmt ", 4) == 0 && !fmt) fmt = chunk;
    if (std::memcmp(header, "data", 4) == 0 && !data) data = chunk;
    // Steps by the claimed size, not the available one: a claim of 5 moves 6 bytes on, and a claim
    // beyond the file ends the loop.
    pos = start + claimed + (claimed & 1);  // chunks are padded to even sizes
  }
  if (!fmt) {
    error = "no fmt chunk";
    return false;
  }
  if (fmt->size < 16) {
    error = "fmt chunk too short";
    return false;
  }
  // Zeroed, as a plain fmt chunk of 16 bytes fills just the start.
  uint8_t f[kFmtBytes] = {};
  if (!read(fmt->start, std::min(fmt->size, kFmtBytes), f)) {
    error = "fmt chunk unreadable";
    return false;
  }
  uint16_t format = U16(f);
  uint16_t channels = U16(f + 2);
  uint32_t frequency = U32(f + 4);
  uint16_t blockAlign = U16(f + 12);
  uint16_t bits = U16(f + 14);
  if (format == kFormatExtensible) {
    // The sub-format GUID starts with the plain format code.
    if (fmt->size < 40) {
      error = "extensible fmt chunk too short";
      return false;
    }
    format = U16(f + 24);
  }
  if (format != kFormatPcm) {
    error = "unsupported sample format " + std::to_string(format) + " (PCM only)";
    return false;
  }
  if (bits != 8 && bits != 16) {
    error = "unsupported " + std::to_string(bits) + "-bit samples (8 or 16 only)";
    return false;
  }
  if (channels == 0 || channels > 8) {
    error = "bad channel count " + std::to_string(channels);
    return false;
  }
  if (frequency == 0 || frequency > 768000) {
    error = "bad sample rate " + std::to_string(frequency);
    return false;
  }
  uint32_t frameBytes = uint32_t(channels) * (bits / 8);
  if (blockAlign != frameBytes) {
    error = "block size " + std::to_string(blockAlign) + " does not match the format";
    return false;
  }
  if (!data) {
    error = "no data chunk";
    return false;
  }
  out.frequency = int(frequency);
  out.channels = channels;
  out.bits = bits;
  // Whole frames only: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2 frames.
  out.frames = data->size / frameBytes;
  out.truncated = data->cutShort;
  dataStart = data->start;
  return true;
}

}  // namespace

bool ReadWavInfo(std::istream& in, uint64_t fileSize, WavInfo& out, std::string& error) {
  auto read = [&](uint64_t pos, uint64_t n, uint8_t* buffer) {
    // A read past the end leaves the stream's error flags set, and these would make the next read
    // fail.
    in.clear();
    in.seekg(std::streamoff(pos));
    in.read(reinterpret_cast<char*>(buffer), std::streamsize(n));
    return in.gcount() == std::streamsize(n);
  };
  uint64_t dataStart = 0;
  return ParseHeader(read, fileSize, out, dataStart, error);
}

bool DecodeWav(std::span<const uint8_t> bytes, WavData& out, std::string& error) {
  out = WavData{};
  auto read = [&](uint64_t pos, uint64_t n, uint8_t* buffer) {
    if (pos + n > bytes.size()) return false;
    std::memcpy(buffer, bytes.data() + pos, n);
    return true;
  };
  WavInfo info;
  uint64_t dataStart = 0;
  if (!ParseHeader(read, bytes.size(), info, dataStart, error)) return false;
  out.frequency = info.frequency;
  out.channels = info.channels;
  out.truncated = info.truncated;
  out.samples.resize(info.frames * uint64_t(info.channels));
  const uint8_t* s = bytes.data() + dataStart;
  for (size_t i = 0; i < out.samples.size(); ++i) {
    if (info.bits == 8) {
      // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      out.samples[i] = int16_t((int(s[i]) - 128) * 256);
    } else {
      out.samples[i] = int16_t(U16(s + 2 * i));
    }
  }
  return true;
}

}  // namespace pb
