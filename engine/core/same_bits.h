#pragma once
#include <bit>
#include <cstdint>

#include "engine/core/math.h"

namespace pb {

// Bit for bit: for skipping work only when redoing it could not give another
// result (a zero's sign included; a NaN is the same as itself).
inline bool SameBits(float a, float b) {
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}
inline bool SameBits(Vector3 a, Vector3 b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
inline bool SameBits(const Rect& a, const Rect& b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.width, b.width) &&
         SameBits(a.height, b.height);
}

}  // namespace pb
