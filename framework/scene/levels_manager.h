#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/scene/level_id.h"

namespace pb {

// The level table: LevelID -> scene name, and loading a level by its id.
// Class-wide and stateless.
class LevelsManager {
 public:
  LevelsManager() = delete;

  // Home .. Level14; NONE has no row. Built on first use, never changed.
  static const std::map<LevelID, std::string>& levelIDToLevelName();

  // The level's scene name, when the table has a row for it.
  static std::optional<std::string> SceneNameOf(LevelID level);
  // Whether the level has a row and its scene is registered, so that asking
  // for it would load something.
  static bool CanLoad(LevelID level);

  // Asks the running engine to load the level's scene at the end of the
  // frame. A level without a row or without a registered scene is logged as
  // an error and nothing is asked; false then.
  static bool TryToLoadLevel(LevelID level);

  // Preference accessors: a missing key gets the default stored and returned;
  // a flag reads true only when stored as 1.
  static int PrefsGetInt(std::string_view name, int defaultValue);
  static void PrefsSetInt(std::string_view name, int value);
  static bool PrefsGetBool(std::string_view name, bool defaultValue);
  static void PrefsSetBool(std::string_view name, bool value);
};

}  // namespace pb
