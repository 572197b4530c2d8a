/*
 * Turns resource names into files below one content root and reads them whole. Both readers go
 * through Find, so a name is checked before the disk is touched. A refused name or a failed read
 * is logged, while a resource that is not there just gives nullopt.
 */
#include "engine/platform/resources.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace pb {
// Kept apart so other systems only need their own way to find the program.
std::optional<std::filesystem::path> ProgramDirectory() {
#if defined(__linux__)
  std::error_code ec;
  // The link names the running program's file, whatever the current directory is.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && !exe.empty()) return exe.parent_path();
#endif
  return std::nullopt;
}

namespace {

std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  return out;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileKind kind) {
  FileContents file = ReadBoundedFile(path, kind);
  if (!file.ok()) {
    Log::Warning("Resources: " + path.string() + " " + file.error);
    return std::nullopt;
  }
  // A member is not moved by a plain return, so without std::move the whole file would be copied.
  return std::move(file.bytes);
}

}  // namespace

// A content folder beside the program wins. Otherwise the answer is relative to the current
// directory and is returned without checking that it exists.
std::filesystem::path DefaultContentRoot() {
  if (auto dir = ProgramDirectory()) {
    std::filesystem::path root = *dir / "content";
    std::error_code ec;
    if (std::filesystem::is_directory(root, ec)) return root;
  }
  return std::filesystem::path(".") / "content";
}

bool IsSafeResourcePath(std::string_view resourcePath) {
  // Joining a path that starts with '/' to the content root would discard the root.
  if (resourcePath.empty() || resourcePath.front() == '/') return false;
  if (resourcePath.find('\\') != std::string_view::npos) return false;
  if (resourcePath.find('\0') != std::string_view::npos) return false;
  std::string_view rest = resourcePath;
  while (true) {
    std::size_t slash = rest.find('/');
    // Compares whole components, so "a/../b" is refused while "a..b" passes. Without a further
    // slash, substr takes the remainder, so the last component is checked before the loop returns.
    if (rest.substr(0, slash) == "..") return false;
    if (slash == std::string_view::npos) return true;
    rest.remove_prefix(slash + 1);
  }
}

Resources::Resources(std::filesystem::path contentRoot) : contentRoot_(std::move(contentRoot)) {}

std::optional<std::filesystem::path> Resources::Find(
    std::string_view resourcePath, std::span<const std::string_view> extensions) const {
  if (!IsSafeResourcePath(resourcePath)) {
    Log::Error("Resources: refusing resource path \"" + Printable(resourcePath) + "\"");
    return std::nullopt;
  }
  auto candidate = [&](std::string_view ext) -> std::optional<std::filesystem::path> {
    std::string name(resourcePath);
    // The extension is appended as given and must bring its own dot: "ui/logo" with ".png" looks
    // for "ui/logo.png".
    name += ext;
    std::filesystem::path path = contentRoot_ / name;
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path;
    return std::nullopt;
  };
  if (extensions.empty()) return candidate("");
  // The order of extensions is the order of preference; the first regular file ends the search.
  for (std::string_view ext : extensions) {
    if (auto found = candidate(ext)) return found;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadText(std::string_view resourcePath,
                                               std::span<const std::string_view> extensions,
                                               FileKind kind) const {
  auto path = Find(resourcePath, extensions);
  if (!path) return std::nullopt;
  auto text = ReadWholeFile(*path, kind);
  // The difference in size is the length of the mark: 10 bytes with a 3-byte mark leave a view of
  // 7, so 3 are erased. Without a mark it is 0 and nothing changes.
  if (text) text->erase(0, text->size() - utf8::SkipByteOrderMark(*text).size());
  return text;
}

std::optional<std::vector<std::uint8_t>> Resources::ReadBytes(
    std::string_view resourcePath, std::span<const std::string_view> extensions,
    FileKind kind) const {
  auto path = Find(resourcePath, extensions);
  if (!path) return std::nullopt;
  auto data = ReadWholeFile(*path, kind);
  if (!data) return std::nullopt;
  // The bytes are copied as read; a leading byte-order mark stays, unlike in ReadText.
  return std::vector<std::uint8_t>(data->begin(), data->end());
}

}  // namespace pb
