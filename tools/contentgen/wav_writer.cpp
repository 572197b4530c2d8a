/*
 * Builds a whole WAV file in memory and writes byte or text buffers to disk. The Put helpers only
 * append to one vector, so the order of calls is the file layout.
 */
#include "tools/contentgen/wav_writer.h"

#include <fstream>
#include <system_error>

namespace pb::contentgen {
namespace {

// Low byte first, as RIFF needs: 0x1234 becomes 34 12. Bits above 16 are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
// The fifth char is the literal's terminator, which is not written; tags of other lengths don't
// compile.
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWavMono16(std::span<const int16_t> samples, int frequency) {
  const uint32_t dataBytes = uint32_t(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts what follows this field: 4 (WAVE) + 24 (fmt chunk) + 8 (data header) + samples; 100
  // samples give 236.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, uint32_t(frequency));
  Put32(out, uint32_t(frequency) * 2);  // bytes per second
  Put16(out, 2);                        // block size
  Put16(out, 16);                       // bits per sample
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (int16_t s : samples) Put16(out, uint16_t(s));
  return out;
}

bool WriteFileBytes(const std::filesystem::path& file, std::span<const uint8_t> bytes,
                    std::string& error) {
  std::error_code ec;
  // A bare file name has no folder to create, and `ec` stays clear.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (ec) {
    error = "cannot create " + file.parent_path().string() + ": " + ec.message();
    return false;
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing flushes, so the check below also catches late write errors, besides a failed open.
  out.close();
  if (!out) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

bool WriteFileText(const std::filesystem::path& file, const std::string& text, std::string& error) {
  return WriteFileBytes(file, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                        error);
}

}  // namespace pb::contentgen
