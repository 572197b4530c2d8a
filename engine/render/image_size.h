#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace pb {

struct ImageSize {
  int width = 0;
  int height = 0;
};

// The pixel size from a PNG or JPEG file's header; nothing for anything else
// or a truncated header. Decoding the pixels is the window backend's job.
std::optional<ImageSize> ReadImageSize(std::span<const std::uint8_t> bytes);

}  // namespace pb
