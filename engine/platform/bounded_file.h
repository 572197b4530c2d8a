#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

namespace pb {

// How much a file of each kind may hold: a file beyond its bound is damaged or
// not what it claims to be, and reading it whole would only exhaust memory.
enum class FileKind { Preferences, Script, Manifest, SceneData, Media };
std::size_t MaxBytesFor(FileKind kind);

enum class ReadStatus { Ok, Missing, NotRegular, TooLarge, Failed };

struct FileContents {
  ReadStatus status = ReadStatus::Failed;
  std::string bytes;  // the whole file when Ok
  std::string error;  // why not, for a log line: "is a directory", ...
  bool ok() const { return status == ReadStatus::Ok; }
};

// Reads a whole file only when it is a regular file of at most `maxBytes`.
// Devices, pipes and directories are refused without reading (or blocking on)
// them, also behind a link.
FileContents ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes);
inline FileContents ReadBoundedFile(const std::filesystem::path& path, FileKind kind) {
  return ReadBoundedFile(path, MaxBytesFor(kind));
}

}  // namespace pb
