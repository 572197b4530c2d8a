#pragma once
// Where the programs find their data: installed, the programs stand in
// <prefix>/bin and the content pack and scenarios in <prefix>/share/picturebook;
// in the build tree, the content beside the programs and the scenarios in the
// sources.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/resources.h"

namespace pb::app {

inline std::optional<std::filesystem::path> InstalledDataDirectory() {
  auto bin = ProgramDirectory();
  if (!bin) return std::nullopt;
  std::filesystem::path data = bin->parent_path() / "share" / "picturebook";
  std::error_code ec;
  if (!std::filesystem::is_directory(data / "content", ec)) return std::nullopt;
  return data;
}

inline std::filesystem::path ContentRoot() {
  if (auto data = InstalledDataDirectory()) return *data / "content";
  return DefaultContentRoot();
}

// `builtIn` is the sources' folder the build names.
inline std::string ScenarioDirectory(const std::string& builtIn) {
  if (auto data = InstalledDataDirectory()) return (*data / "scenarios").string();
  return builtIn;
}

}  // namespace pb::app
