/*
 * Answers how long a clip lasts from a table of resource paths, parsed from text. The table is
 * either installed by the caller or read from the content root when LengthOf first needs it. Both
 * kinds share one State behind a mutex, and the installed flag decides whether LengthOf looks at
 * the content root at all.
 */
#include "engine/audio/clip_length_manifest.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>

#include "engine/core/log.h"
#include "engine/platform/bounded_file.h"
#include "engine/platform/platform.h"

namespace pb {
namespace {

struct State {
  std::mutex mutex;
  bool installed = false;
  ClipLengthManifest::Lengths lengths;  // installed, or read from `root`
  // Tells a root already read from one not tried yet, so a root without a manifest is not searched
  // again on each lookup.
  bool rootRead = false;
  std::string root;
};

State& state() {
  // Built on first use, which C++ makes safe when several threads arrive at once.
  static State s;
  return s;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // The carriage return goes too, so files with Windows line ends parse alike.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

std::optional<float> ParseSeconds(std::string_view s) {
  // from_chars for floats is locale-free, unlike strtof.
  float value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The end check refuses trailing text: "1.5s" stops at the "s" and gives no value.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value) || value < 0)
    return std::nullopt;
  return value;
}

}  // namespace

ClipLengthManifest::Lengths ClipLengthManifest::Parse(std::string_view text,
                                                      std::string_view source) {
  Lengths lengths;
  int lineNumber = 0;
  while (!text.empty()) {
    size_t eol = text.find('\n');
    std::string_view line = Trim(text.substr(0, eol));
    // Without a newline the rest of the text is the last line, and removing all of it ends the
    // loop.
    text.remove_prefix(eol == std::string_view::npos ? text.size() : eol + 1);
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;
    // Splits at the last blank: "music/main theme 12.5" gives the path "music/main theme" and 12.5
    // seconds. A line without a blank leaves both parts empty and is reported below.
    size_t gap = line.find_last_of(" \t");
    std::optional<float> seconds;
    std::string_view path;
    if (gap != std::string_view::npos) {
      path = Trim(line.substr(0, gap));
      seconds = ParseSeconds(line.substr(gap + 1));
    }
    const std::string where = "Clip length manifest \"" + std::string(source) + "\", line " +
                              std::to_string(lineNumber) + ": ";
    if (path.empty() || !seconds) {
      Log::Warning(where + "expected \"<resource path> <seconds>\".");
      continue;
    }
    if (*seconds > kMaxSeconds) {
      // A scene waiting on such a clip would wait for ever.
      Log::Warning(where + std::string(path) + " lasts more than an hour; treated as missing.");
      continue;
    }
    // A path listed twice keeps its last length.
    lengths[std::string(path)] = *seconds;
  }
  return lengths;
}

std::string ClipLengthManifest::Format(const Lengths& lengths) {
  std::string out;
  char number[32];
  for (const auto& [path, seconds] : lengths) {
    std::snprintf(number, sizeof number, "%.3f", double(seconds));
    out += path;
    out += ' ';
    out += number;
    out += '\n';
  }
  return out;
}

bool ClipLengthManifest::Load(const std::filesystem::path& file) {
  FileContents text = ReadBoundedFile(file, FileKind::Manifest);
  if (!text.ok()) {
    Log::Error("Clip length manifest \"" + file.string() + "\" could not be read: it " +
               text.error + ".");
    return false;
  }
  // Parsing happens before Install takes the lock, so lookups on other threads do not wait for it.
  Install(Parse(text.bytes, file.string()));
  return true;
}

void ClipLengthManifest::Install(Lengths lengths) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.installed = true;
  s.lengths = std::move(lengths);
}

void ClipLengthManifest::Reset() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.installed = false;
  s.rootRead = false;
  s.root.clear();
  s.lengths.clear();
}

std::optional<float> ClipLengthManifest::LengthOf(std::string_view resourcePath) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (!s.installed) {
    const Resources& resources = *Platform::Get().resources;
    std::string root = resources.contentRoot().string();
    if (!s.rootRead || root != s.root) {
      s.rootRead = true;
      s.root = root;
      const std::string_view extensions[] = {kExtension};
      auto text = resources.ReadText(kResourcePath, extensions, FileKind::Manifest);
      // No readable text leaves an empty table, which also clears out the lengths of the previous
      // root.
      s.lengths =
          text ? Parse(*text, root + "/" + std::string(kResourcePath) + std::string(kExtension))
               : Lengths{};
    }
  }
  // The map's transparent comparison lets a string_view be looked up without building a string.
  auto it = s.lengths.find(resourcePath);
  if (it == s.lengths.end()) return std::nullopt;
  return it->second;
}

}  // namespace pb
