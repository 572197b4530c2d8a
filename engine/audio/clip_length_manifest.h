#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pb {

// Lengths of audio clips by resource path, for content that is not on disk:
// AudioClip::Load gives a clip the manifest knows but cannot find a silent
// clip of that length, so headless runs keep realistic timing without the
// recordings.
//
// File format, one clip a line: "<resource path> <seconds>" (the length is the
// last field, so paths may hold spaces); blank lines and lines starting with
// '#' are skipped.
//
// Unless a manifest was installed, the one of the current content root is
// used: "clip_lengths.txt" at its top, read on first need and again whenever
// the content root changes.
class ClipLengthManifest {
 public:
  ClipLengthManifest() = delete;

  using Lengths = std::map<std::string, float, std::less<>>;

  static constexpr std::string_view kResourcePath = "clip_lengths";
  static constexpr std::string_view kExtension = ".txt";
  // No clip of ours lasts longer; a length beyond it is damage.
  static constexpr float kMaxSeconds = 3600;

  // Malformed lines (no length, a length that is no finite number >= 0 or
  // one beyond kMaxSeconds) are logged with `source` and their line number
  // and skipped.
  static Lengths Parse(std::string_view text, std::string_view source);
  // The file text for `lengths`, sorted by path, lengths in milliseconds
  // precision, so that the same lengths always give the same bytes.
  static std::string Format(const Lengths& lengths);

  // Installs the manifest of a file in place of the content root's. A file
  // that cannot be read is logged, installs nothing and answers false.
  static bool Load(const std::filesystem::path& file);
  static void Install(Lengths lengths);
  // Back to the content root's manifest (and forgets what was read of it).
  static void Reset();

  // The length for a resource path, if the manifest in use lists it.
  static std::optional<float> LengthOf(std::string_view resourcePath);
};

}  // namespace pb
