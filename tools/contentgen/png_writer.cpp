/*
 * Builds a one-colour PNG in memory without a compression library. The pixel rows are laid out
 * raw, wrapped in a zlib stream with its checksum, and framed as chunks between the signature and
 * the end mark. Each chunk gets its own length and CRC.
 */
#include "tools/contentgen/png_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace pb::contentgen {
namespace {

// The inversions on entry and exit cancel out between calls, so an earlier result passed as `crc`
// continues that checksum.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void Be32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift : {24, 16, 8, 0}) out.push_back(uint8_t(v >> shift));
}

// The length counts the data alone, but the CRC covers type and data, so the two are joined first.
// IEND has length 0 and still gets a CRC.
void Chunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& data) {
  Be32(out, uint32_t(data.size()));
  std::vector<uint8_t> body(type.begin(), type.end());
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  Be32(out, Crc32(body.data(), body.size()));
}

}  // namespace

std::vector<uint8_t> EncodeSolidPng(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> raw;  // each row: filter 0, then RGB pixels
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < width; ++x) raw.insert(raw.end(), {r, g, b});
  }
  // A zlib stream of stored deflate blocks (at most 65535 bytes each).
  std::vector<uint8_t> z = {0x78, 0x01};
  // The test for at == 0 gives empty input its one final block. A 100 x 300 picture has 300 * 301
  // = 90300 raw bytes, so it takes blocks of 65535 and 24765.
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    size_t n = std::min<size_t>(65535, raw.size() - at);
    bool last = at + n >= raw.size();
    z.push_back(last ? 1 : 0);
    // Length, then its complement, low byte first, unlike Be32: 14 gives 0E 00 F1 FF.
    z.insert(z.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
    z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
    if (last) break;
  }
  // Adler-32 of the raw rows, without the block headers.
  uint32_t a = 1, s = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    s = (s + a) % 65521;
  }
  Be32(z, s << 16 | a);

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> header;
  Be32(header, uint32_t(width));
  Be32(header, uint32_t(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, no interlace
  Chunk(png, "IHDR", header);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return png;
}

}  // namespace pb::contentgen
