#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace pb::runner {

struct Options {
  std::string scene;
  int langIdx = 0;
  bool subtitles = false;
  bool sound = true;
  uint64_t seed = 1;
  std::string scriptFile;
  std::string eventsFile;
  bool playThrough = false;
  std::string scenarioDir;  // where the main-road scripts live
  std::string contentDir;   // empty: the default content root
  bool help = false;
  bool version = false;
  bool listScenes = false;  // print the registered scenes, one a line, and stop
};

extern const char* const kUsage;

// Reads the command line; on a bad option returns nothing and sets `error`.
std::optional<Options> ParseOptions(int argc, const char* const* argv, std::string& error);

}  // namespace pb::runner
