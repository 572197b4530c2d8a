#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace pb {

// A picture loaded by resource path. One pixel is one world unit.
struct Sprite {
  std::string path;            // resource path, "Common/Images/star1"
  std::filesystem::path file;  // where the backend finds the pixels
  int width = 0;
  int height = 0;
  Vector2 size() const { return {float(width), float(height)}; }
};

// Sprites by resource path through the platform's resources, cached per
// content root. A missing or unreadable picture is logged once per path and
// gives nothing.
class Sprites {
 public:
  static std::shared_ptr<const Sprite> Load(std::string_view resourcePath);
  static void ClearCache();
};

}  // namespace pb
