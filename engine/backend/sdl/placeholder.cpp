#include "engine/backend/sdl/placeholder.h"

#include <cmath>
#include <cstdint>

namespace pb {

Color PlaceholderColor(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  // A hue from the hash at fixed saturation and value: light, never grey.
  float hue = float(h % 360u) / 60.0f;
  constexpr float v = 0.92f, s = 0.5f;
  float c = v * s;
  float x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1));
  float m = v - c;
  float r = 0, g = 0, b = 0;
  switch (int(hue)) {
    case 0:
      r = c, g = x;
      break;
    case 1:
      r = x, g = c;
      break;
    case 2:
      g = c, b = x;
      break;
    case 3:
      g = x, b = c;
      break;
    case 4:
      r = x, b = c;
      break;
    default:
      r = c, b = x;
      break;
  }
  return {r + m, g + m, b + m, 1};
}

Color PlaceholderInk(Color fill) {
  return {fill.r * 0.35f, fill.g * 0.35f, fill.b * 0.35f, fill.a};
}

}  // namespace pb
