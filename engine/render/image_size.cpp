/*
 * Tells PNG from JPEG by the leading bytes, then reads only as far as the size fields. PNG has
 * them at a fixed place; JPEG needs a walk from segment to segment until a frame header turns up.
 * Both results go through Checked.
 */
#include "engine/render/image_size.h"

#include <algorithm>
#include <cstddef>

namespace pb {
namespace {
uint32_t Be32(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 |
         uint32_t(b[at + 3]);
}
uint32_t Be16(std::span<const uint8_t> b, size_t at) {
  return uint32_t(b[at]) << 8 | uint32_t(b[at + 1]);
}

std::optional<ImageSize> Checked(uint32_t w, uint32_t h) {
  // The upper bound also keeps the conversion to int from overflowing.
  if (w == 0 || h == 0 || w > (1u << 16) || h > (1u << 16)) return std::nullopt;
  return ImageSize{int(w), int(h)};
}

std::optional<ImageSize> Png(std::span<const uint8_t> b) {
  // Signature, then the IHDR chunk: length, "IHDR", width, height.
  if (b.size() < 24 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R')
    return std::nullopt;
  return Checked(Be32(b, 16), Be32(b, 20));
}

std::optional<ImageSize> Jpeg(std::span<const uint8_t> b) {
  size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // These markers stand alone, with no length field to skip by.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;
      continue;
    }
    uint32_t length = Be16(b, at + 2);
    if (length < 2) return std::nullopt;
    // C4, C8 and CC lie within the range of frame headers but are not frame headers.
    bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return std::nullopt;
      // A frame header stores the height before the width.
      return Checked(Be16(b, at + 7), Be16(b, at + 5));
    }
    // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
    at += 2 + length;
  }
  return std::nullopt;
}
}  // namespace

std::optional<ImageSize> ReadImageSize(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes.size() >= 8 && std::equal(kPng, kPng + 8, bytes.begin())) return Png(bytes);
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
    return Jpeg(bytes);
  return std::nullopt;
}

}  // namespace pb
