#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/bounded_file.h"

namespace pb {

// Candidate extensions, in order of preference.
inline constexpr std::array<std::string_view, 2> kImageExtensions{".png", ".jpg"};
inline constexpr std::array<std::string_view, 2> kAudioExtensions{".wav", ".ogg"};
inline constexpr std::array<std::string_view, 2> kFontExtensions{".ttf", ".otf"};
inline constexpr std::array<std::string_view, 2> kTextExtensions{".txt", ".json"};
inline constexpr std::array<std::string_view, 3> kDataExtensions{".bytes", ".bin", ".json"};

// The folder of the running program, where the system tells it.
std::optional<std::filesystem::path> ProgramDirectory();
// `<dir of the program>/content` when it exists, else `./content`.
std::filesystem::path DefaultContentRoot();

// A resource path is relative, uses '/' only and never climbs out of the root:
// no leading '/', no ".." segment, no backslash, no NUL, not empty.
bool IsSafeResourcePath(std::string_view resourcePath);

// Content looked up by resource path ("Common/Audio/SFX/common_game_end", no extension)
// under a content root. Missing content is not logged here: the caller decides.
class Resources {
 public:
  explicit Resources(std::filesystem::path contentRoot = DefaultContentRoot());

  const std::filesystem::path& contentRoot() const { return contentRoot_; }
  void SetContentRoot(std::filesystem::path contentRoot) { contentRoot_ = std::move(contentRoot); }

  // The first regular file `<root>/<resourcePath><ext>` over the extensions in order.
  // An empty list looks up the path as given (for paths that carry their extension).
  // An unsafe path is logged as an error and finds nothing.
  std::optional<std::filesystem::path> Find(std::string_view resourcePath,
                                            std::span<const std::string_view> extensions) const;

  // Whole file as text; a leading UTF-8 byte-order mark is dropped. A file
  // beyond the bound of its kind is logged and gives nothing.
  std::optional<std::string> ReadText(
      std::string_view resourcePath,
      std::span<const std::string_view> extensions = kTextExtensions,
      FileKind kind = FileKind::SceneData) const;

  std::optional<std::vector<std::uint8_t>> ReadBytes(
      std::string_view resourcePath,
      std::span<const std::string_view> extensions = kDataExtensions,
      FileKind kind = FileKind::Media) const;

 private:
  std::filesystem::path contentRoot_;
};

}  // namespace pb
