#pragma once
#include <optional>
#include <string>

namespace pb::app {

struct Options {
  std::string scene;  // empty: the game's first scene, else the fixture
  int langIdx = -1;   // 0 English, 1 Bulgarian; -1 keeps the stored choice
  std::string contentDir;
  std::string prefsFile;  // empty: the per-user preferences
  int width = 1024;
  int height = 768;
  bool fullscreen = false;
  bool help = false;
  bool version = false;
};

extern const char* const kUsage;

// Reads the command line; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);

}  // namespace pb::app
