#pragma once
#include <cstdint>
#include <string>

namespace pb::testing {

// The first bytes of a PNG of that size: enough for the sprite loader.
inline std::string PngHeader(uint32_t w, uint32_t h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  s += std::string("\0\0\0\x0dIHDR", 8);
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) s += char((v >> shift) & 0xFF);
  s += std::string("\x08\x06\0\0\0", 5);
  return s;
}

}  // namespace pb::testing
